#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// A value that the local services write: a whole number, a floating number or a text.
using EventValue = std::variant<int64_t, double, std::string>;

struct EventField {
    std::string name;
    EventValue value;
};

/// `events.jsonl` in the data folder, where the local analytics and attribution write what they would have sent: a
/// JSON object a line, `{"kind": "event", "name": "level_start", "params": {"level": 2}}`. A file that has grown
/// past `kMaxBytes` is moved to `events.jsonl.old` and begun anew. Without a data folder the lines are kept in
/// memory. Safe from any thread.
class EventsFile {
public:
    static constexpr int64_t kMaxBytes = 4 << 20;
    /// Held in memory when there is no folder.
    static constexpr size_t kMaxLinesInMemory = 10000;

    explicit EventsFile(std::optional<std::filesystem::path> file);

    /// `{"kind": kind, ...fields}`, then, when given, `object` as a member named `objectName`.
    static std::string Line(std::string_view kind, const std::vector<EventField>& fields,
                            std::string_view objectName = {}, const std::vector<EventField>* object = nullptr);

    void Append(const std::string& line);
    /// What the file, or memory, holds now, oldest first: for tests and tools.
    std::vector<std::string> Lines() const;
    const std::optional<std::filesystem::path>& File() const { return file_; }

    /// The run's file, in the data folder of the moment it is first asked for. First ask on the main thread.
    static EventsFile& ForRun();

private:
    mutable std::mutex guard_;
    std::optional<std::filesystem::path> file_;
    std::vector<std::string> memory_;
    bool reportedFailure_ = false;
};
