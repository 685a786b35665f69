#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "engine/time/Calendar.h"

class SaveFile;

/// Named values that outlast the run: whole numbers, floats and texts. Every read names its default, so a key that
/// was never written reads as that and is not written by the read. A value of another type also reads as the
/// default, and is logged once a run with its key. Writes are held until `Save`, which the frame loop calls once at the
/// end of every frame that wrote, so that all of one frame's writes (a purchase and its price) land together or not at
/// all.
///
/// When a save fails, say on a full disk, the file keeps what it had, the new values stay in memory and are read
/// back as usual, and the next save tries again. Main thread only.
class KeyValueStore {
public:
    /// Held in memory only.
    KeyValueStore();
    /// Over a file, made when missing. Throws `StorageError` when that cannot be done; a file that is no save file
    /// is set aside instead (see `SaveFile`).
    explicit KeyValueStore(const std::filesystem::path& file);
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;
    /// Saves what is still pending.
    ~KeyValueStore();

    int GetInt(std::string_view key, int otherwise) const;
    float GetFloat(std::string_view key, float otherwise) const;
    std::string GetString(std::string_view key, std::string_view otherwise) const;
    /// A date or a moment stored by `SetDate` or `SetMoment`; none when absent or not such a text.
    std::optional<Moment> GetMoment(std::string_view key) const;
    bool Has(std::string_view key) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    /// Stored as the text "YYYY-MM-DD".
    void SetDate(std::string_view key, Moment day);
    /// Stored as the text "YYYY-MM-DD HH:MM:SS".
    void SetMoment(std::string_view key, Moment moment);
    void Delete(std::string_view key);
    void DeleteAll();

    /// Writes everything changed since the last save in one transaction. False when that failed; the failure and
    /// the first save that works again are logged.
    bool Save();
    bool HasUnsavedChanges() const { return clearFirst_ || !writes_.empty(); }
    /// Empty for a store in memory.
    std::filesystem::path File() const;

    /// Caps the file's size, as a full disk would. For tests.
    void LimitFileSize(int64_t bytes);

    /// The run's store. It is in memory until `OpenForRun` gives it a file.
    static KeyValueStore& Current();
    /// Makes the store over `file` the run's. Call it before anything writes: the store it replaces is dropped.
    static void OpenForRun(const std::filesystem::path& file);
    /// Last in every frame: saves the frame's writes as one. After a failure it tries again once a second.
    static void EndFrame();
    /// For a record kept beside the run's store that must agree with it: at the end of every frame `before` runs
    /// ahead of the save and may write to the store, and `after` runs once the store holds everything written to
    /// it. While saving fails `after` waits.
    static void AddCompanion(std::function<void()> before, std::function<void()> after);

private:
    using Value = std::variant<int64_t, double, std::string>;

    template <class T>
    const T* Find(std::string_view key) const;
    void Set(std::string_view key, Value value);
    /// Logs, once a run for each key, a stored value that cannot be read as asked.
    void WarnOnce(std::string_view key, std::string_view what) const;

    std::unique_ptr<SaveFile> file_;
    std::map<std::string, Value, std::less<>> values_;
    /// Key to new value, or none to delete it: what the file does not yet have.
    std::map<std::string, std::optional<Value>, std::less<>> writes_;
    bool clearFirst_ = false;
    bool failing_ = false;
    mutable std::set<std::string, std::less<>> warned_;
};
