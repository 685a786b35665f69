/*
 * Keeps one process-wide sink behind a mutex: a bounded list of recent texts, an optional file and
 * an optional echo to stderr. Write feeds all three, and hands over to Sink::Open when the file
 * reaches its size limit.
 */
#include "engine/base/Log.h"

#include <algorithm>
#include <cstdio>
#include <deque>
#include <fstream>
#include <mutex>

namespace Log {
namespace {

constexpr size_t kRecentLines = 500;
constexpr uintmax_t kMaxFileBytes = 1 << 20;

struct Sink {
    std::mutex mutex;
    std::deque<std::string> recent;
    std::filesystem::path path;
    std::ofstream file;
    uintmax_t fileBytes = 0;
    bool echo = false;

    // Call with the mutex held; it does not lock by itself.
    void Open() {
        std::error_code error;
        file.close();
        fileBytes = std::filesystem::file_size(path, error);
        // On failure file_size returns the largest value, so without this a file that does not
        // exist yet would count as too large.
        if (error) fileBytes = 0;
        if (fileBytes >= kMaxFileBytes) {
            std::filesystem::rename(path, path.string() + ".old", error);
            fileBytes = 0;
        }
        file.open(path, std::ios::app);
    }
};

Sink& TheSink() {
    static Sink sink;
    return sink;
}

}  // namespace

void Write(Level level, std::string_view text) {
    // Indexed by Level, so the order must match the enum.
    static constexpr const char* kPrefixes[] = {"", "warning: ", "error: "};
    const std::string line = fmt::format("{}{}\n", kPrefixes[static_cast<int>(level)], text);

    Sink& sink = TheSink();
    const std::lock_guard lock(sink.mutex);
    sink.recent.emplace_back(text);
    if (sink.recent.size() > kRecentLines) sink.recent.pop_front();
    if (sink.echo) std::fputs(line.c_str(), stderr);
    if (!sink.file.is_open()) return;
    // A stream that failed once refuses all further output until cleared; this gives each line a
    // new try.
    sink.file.clear();
    sink.file << line << std::flush;
    // A full disk takes no more lines: they go to the terminal rather than nowhere.
    if (!sink.file && !sink.echo) std::fputs(line.c_str(), stderr);
    sink.fileBytes += line.size();
    // The line that crosses the limit still lands in the old file.
    if (sink.fileBytes >= kMaxFileBytes) sink.Open();
}

void OpenFile(const std::filesystem::path& file) {
    Sink& sink = TheSink();
    const std::lock_guard lock(sink.mutex);
    sink.path = file;
    sink.Open();
}

void SetEchoToTerminal(bool echo) {
    const std::lock_guard lock(TheSink().mutex);
    TheSink().echo = echo;
}

// The path and the echo setting stay as they are.
void Reset() {
    const std::lock_guard lock(TheSink().mutex);
    TheSink().file.close();
    TheSink().recent.clear();
}

std::vector<std::string> Recent() {
    const std::lock_guard lock(TheSink().mutex);
    return {TheSink().recent.begin(), TheSink().recent.end()};
}

int CountRecent(std::string_view text) {
    // Recent() returns a copy, so the search runs without the lock.
    return static_cast<int>(
        std::ranges::count_if(Recent(), [text](const std::string& line) { return line.find(text) != line.npos; }));
}

}  // namespace Log
