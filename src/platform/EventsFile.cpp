#include "platform/EventsFile.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/base/RunStatic.h"
#include "engine/storage/KeyValueStore.h"
#include "platform/LocalFiles.h"

namespace fs = std::filesystem;

namespace {

void AppendText(std::string& line, std::string_view text) {
    line += '"';
    for (const char c : text) {
        switch (c) {
            case '"': line += "\\\""; break;
            case '\\': line += "\\\\"; break;
            case '\n': line += "\\n"; break;
            case '\r': line += "\\r"; break;
            case '\t': line += "\\t"; break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    line += fmt::format("\\u{:04x}", static_cast<int>(c));
                } else {
                    line += c;
                }
        }
    }
    line += '"';
}

// Shortest form that reads back the same, and always with a point, so that a reader tells 2.0 from 2.
void AppendNumber(std::string& line, double value) {
    if (!std::isfinite(value)) {
        line += "null";
        return;
    }
    std::string number = fmt::format("{}", value);
    if (number.find_first_of(".e") == std::string::npos) number += ".0";
    line += number;
}

void AppendValue(std::string& line, const EventValue& value) {
    if (const auto* whole = std::get_if<int64_t>(&value)) {
        line += std::to_string(*whole);
    } else if (const auto* real = std::get_if<double>(&value)) {
        AppendNumber(line, *real);
    } else {
        AppendText(line, std::get<std::string>(value));
    }
}

void AppendMember(std::string& line, std::string_view name) {
    if (line.size() > 1) line += ", ";
    AppendText(line, name);
    line += ": ";
}

RunStatic<std::unique_ptr<EventsFile>> runFile;

}  // namespace

EventsFile::EventsFile(std::optional<fs::path> file) : file_(std::move(file)) {}

EventsFile::~EventsFile() {
    // The run ends, and the store's last save comes after: the lines not yet written go with it, and the next
    // start writes them.
    if (withStore_) Journal();
}

std::string EventsFile::Line(std::string_view kind, const std::vector<EventField>& fields, std::string_view objectName,
                             const std::vector<EventField>* object) {
    std::string line = "{";
    AppendMember(line, "kind");
    AppendText(line, kind);
    for (const EventField& field : fields) {
        AppendMember(line, field.name);
        AppendValue(line, field.value);
    }
    if (object) {
        AppendMember(line, objectName);
        std::string members = "{";
        for (const EventField& field : *object) {
            AppendMember(members, field.name);
            AppendValue(members, field.value);
        }
        line += members + "}";
    }
    return line + "}";
}

void EventsFile::Append(const std::string& line) {
    const std::scoped_lock lock(guard_);
    if (!file_) {
        memory_.push_back(line);
        if (memory_.size() > kMaxLinesInMemory) memory_.erase(memory_.begin());
        return;
    }
    if (!withStore_) {
        Write(line + '\n', false);
        return;
    }
    held_.push_back(line);
}

void EventsFile::KeepWithStore() {
    const std::scoped_lock lock(guard_);
    if (!file_) return;
    withStore_ = true;
    KeyValueStore& store = KeyValueStore::Current();
    const std::string unwritten = store.GetString(kUnwrittenKey, "");
    if (unwritten.empty()) return;
    if (EndsWith(unwritten)) {
        store.Delete(kUnwrittenKey);
    } else {
        // Written at the end of the first frame, as if that frame had made them.
        Log::Info("The events of the last frame saved before the game stopped go to {} now.", file_->string());
        journal_ = unwritten;
    }
}

void EventsFile::Journal() {
    const std::scoped_lock lock(guard_);
    if (held_.empty()) return;
    for (const std::string& line : held_) journal_ += line + '\n';
    held_.clear();
    // While saving fails the journal grows; past the file's own cap the oldest lines go.
    if (journal_.size() > static_cast<size_t>(kMaxBytes)) {
        journal_.erase(0, journal_.find('\n', journal_.size() - static_cast<size_t>(kMaxBytes)) + 1);
        if (!reportedDrop_) {
            Log::Error("The events waiting for the save are too many; the oldest are dropped.");
            reportedDrop_ = true;
        }
    }
    KeyValueStore::Current().SetString(kUnwrittenKey, journal_);
}

void EventsFile::WriteJournal() {
    const std::scoped_lock lock(guard_);
    if (journal_.empty()) return;
    // When the file takes nothing (a full disk) the lines stay in the store and are tried again.
    if (!Write(journal_, true)) return;
    journal_.clear();
    reportedDrop_ = false;
    KeyValueStore::Current().Delete(kUnwrittenKey);
}

bool EventsFile::EndsWith(const std::string& text) const {
    std::ifstream in(*file_, std::ios::binary | std::ios::ate);
    const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : 0;
    if (size < static_cast<std::streamoff>(text.size())) return false;
    in.seekg(size - static_cast<std::streamoff>(text.size()));
    std::string tail(text.size(), '\0');
    in.read(tail.data(), static_cast<std::streamsize>(tail.size()));
    return in && tail == text;
}

bool EventsFile::Write(const std::string& text, bool kept) {
    std::error_code error;
    if (fs::file_size(*file_, error) > static_cast<uintmax_t>(kMaxBytes) && !error) {
        fs::rename(*file_, fs::path(*file_) += ".old", error);
    }
    const uintmax_t before = fs::file_size(*file_, error);
    const bool existed = !error;
    std::ofstream out(*file_, std::ios::app | std::ios::binary);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.flush();
    const bool written = static_cast<bool>(out);
    out.close();
    if (!written) {
        // A full disk can take part of the text: cut it off, so that the next line that fits starts a line.
        if (fs::exists(*file_, error)) fs::resize_file(*file_, existed ? before : 0, error);
        if (!reportedFailure_) {
            // Once is enough: the game goes on without its records.
            if (!kept) {
                Log::Error("Could not write to {}; events are lost until it can be written again.", file_->string());
            } else {
                Log::Error("Could not write to {}; the events wait in the save and are tried again.", file_->string());
            }
            reportedFailure_ = true;
        }
        return false;
    }
    if (reportedFailure_) Log::Info("Writing to {} works again.", file_->string());
    reportedFailure_ = false;
    return true;
}

std::vector<std::string> EventsFile::Lines() const {
    const std::scoped_lock lock(guard_);
    if (!file_) return memory_;
    std::vector<std::string> lines;
    std::ifstream in(*file_, std::ios::binary);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    std::istringstream journal(journal_);
    for (std::string line; std::getline(journal, line);) lines.push_back(line);
    lines.insert(lines.end(), held_.begin(), held_.end());
    return lines;
}

EventsFile& EventsFile::ForRun() {
    // The run's store first, so that it outlasts this file when the run ends and takes its last lines.
    KeyValueStore::Current();
    if (!*runFile) {
        *runFile = std::make_unique<EventsFile>(LocalFiles::File(LocalFiles::kEventsFile));
        (*runFile)->KeepWithStore();
        KeyValueStore::AddCompanion(
            [] {
                if (runFile.Exists() && *runFile) (*runFile)->Journal();
            },
            [] {
                if (runFile.Exists() && *runFile) (*runFile)->WriteJournal();
            });
    }
    return **runFile;
}
