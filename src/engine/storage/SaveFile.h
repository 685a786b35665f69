#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

/// The file behind a store: SQLite with one table, `store(key TEXT PRIMARY KEY, value)`, in WAL mode with full
/// syncs, so that a commit that has returned survives a crash and one that has not leaves the file as it was.
class SaveFile {
public:
    using Value = std::variant<int64_t, double, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;
    /// None deletes the key.
    using Writes = std::map<std::string, std::optional<Value>, std::less<>>;

    /// Opens the file, or makes it. A file that is no database of ours is never deleted: it is set aside under
    /// another name, with a log line that says so, and a fresh one is begun. Throws `StorageError` when the file
    /// cannot be opened or made at all.
    explicit SaveFile(std::filesystem::path path);
    SaveFile(const SaveFile&) = delete;
    SaveFile& operator=(const SaveFile&) = delete;
    ~SaveFile();

    /// What the file held when it was opened.
    Values TakeLoaded() { return std::move(loaded_); }

    /// One transaction: first everything away when `clearFirst`, then the writes. On failure the file is as it
    /// was and `error` says why.
    bool Commit(bool clearFirst, const Writes& writes, std::string& error);

    /// Caps the file's size, as a full disk would. For tests of what a failed write does.
    void LimitSize(int64_t bytes);

    const std::filesystem::path& Path() const { return path_; }

private:
    enum class Trouble { None, NotOurs, Other };

    Trouble TryOpen(std::string& error);
    bool PrepareStatements();
    void Close();
    void SetAside(const std::string& why);
    bool Exec(const char* sql, std::string& error);
    std::string LastError() const;

    std::filesystem::path path_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* erase_ = nullptr;
    Values loaded_;
};
