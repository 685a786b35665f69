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
    /// What the file, or memory, holds now, oldest first, and then the lines held back: for tests and tools.
    std::vector<std::string> Lines() const;

    const std::optional<std::filesystem::path>& File() const { return file_; }

    /// The run's file, in the data folder of the moment it is first asked for. First ask on the main thread, once
    /// the run's store is open.
    ///
    /// Its lines tell of coins paid and earned, which the store holds, and a kill must never part the two. So a
    /// frame's lines are held to its end, saved in the store with what they tell of (under `kUnwrittenKey`), and
    /// appended to the file once that save has landed; the next start appends them when a kill came between.
    static EventsFile& ForRun();
    static constexpr const char* kUnwrittenKey = "events_unwritten";

    ~EventsFile();
    EventsFile(const EventsFile&) = delete;
    EventsFile& operator=(const EventsFile&) = delete;

private:
    /// Lines from now on wait for the store, as the run's file does.
    void KeepWithStore();
    /// Before the store saves: the frame's lines into it.
    void Journal();
    /// Once the store has saved them: the lines to the file.
    void WriteJournal();
    /// Appends whole lines to the file, none half written; false when it took none, which the log tells once with
    /// whether the lines are `kept` to try again. The guard is held.
    bool Write(const std::string& text, bool kept);
    bool EndsWith(const std::string& text) const;

    mutable std::mutex guard_;
    bool withStore_ = false;
    std::vector<std::string> held_;
    /// Lines saved in the store and not yet in the file.
    std::string journal_;
    bool reportedDrop_ = false;
    std::optional<std::filesystem::path> file_;
    std::vector<std::string> memory_;
    bool reportedFailure_ = false;
};
