/*
 * Reads a whole SQLite table into memory when opened and afterwards only writes to it, one
 * transaction for each commit. Opening checks the file before changing it and sorts failures into
 * two sorts: content that is not ours, which is renamed so that a second attempt starts afresh,
 * and other trouble, which is thrown. The upsert and erase statements are prepared once during
 * opening and reused by every Commit. They belong to the connection and must be finalized before
 * it closes.
 */
#include "engine/storage/SaveFile.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <cmath>

#include "engine/base/Log.h"
#include "engine/storage/StorageError.h"

namespace fs = std::filesystem;

namespace {

/// Finalizes on every path out.
class Statement {
public:
    // When the SQL does not compile the pointer stays null, which callers can test through
    // operator*. Finalizing null does nothing.
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(statement_); }
    sqlite3_stmt* operator*() const { return statement_; }

private:
    sqlite3_stmt* statement_ = nullptr;
};

// Decides whether a failure lies in the file's content, so that it may be moved away, or
// elsewhere, such as a lock or a full disk, where the file must stay. Extended codes carry the
// primary one in the low byte: 267 & 0xff is 11, SQLITE_CORRUPT.
bool IsNotOurs(int code) {
    const int primary = code & 0xff;
    // SQLITE_ERROR here means a `store` table of another shape.
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_ERROR;
}

// Earlier files set aside are kept: with save.db.unreadable taken, the next name tried is
// save.db.unreadable-2.
fs::path FreeNameBeside(const fs::path& path) {
    for (int attempt = 1;; ++attempt) {
        fs::path aside = path;
        aside += attempt == 1 ? ".unreadable" : fmt::format(".unreadable-{}", attempt);
        std::error_code error;
        if (!fs::exists(aside, error) && !error) return aside;
    }
}

void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite take its own copy, so the text need not outlive the call.
    sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

}  // namespace

SaveFile::SaveFile(fs::path path) : path_(std::move(path)) {
    std::string error;
    Trouble trouble = TryOpen(error);
    if (trouble == Trouble::NotOurs) {
        // The connection must be gone before the rename, and the second TryOpen needs empty
        // handles to start from.
        Close();
        SetAside(error);
        trouble = TryOpen(error);
    }
    if (trouble != Trouble::None) {
        // A constructor that throws gets no destructor call, so the handles have to be released
        // here.
        Close();
        throw StorageError(fmt::format("The save file {} cannot be used: {}", path_.string(), error));
    }
}

SaveFile::~SaveFile() {
    Close();
}

SaveFile::Trouble SaveFile::TryOpen(std::string& error) {
    // A first attempt may have failed halfway through reading the rows; they must not mix with
    // those of the second.
    loaded_.clear();
    const int opened = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (opened != SQLITE_OK) {
        // SQLite usually gives a handle even when opening fails, and it holds the message. Without
        // one only the code can be put into words. The constructor closes the handle in either
        // case.
        error = db_ ? LastError() : sqlite3_errstr(opened);
        return Trouble::Other;
    }
    sqlite3_extended_result_codes(db_, 1);

    const auto failed = [this, &error] {
        error = LastError();
        return IsNotOurs(sqlite3_errcode(db_)) ? Trouble::NotOurs : Trouble::Other;
    };

    // Everything up to the journal mode only reads, so that a file that is not ours is set aside as it was.
    // A file can start like a database and be torn further in; that shows only on reading it all.
    {
        const Statement check(db_, "PRAGMA quick_check");
        // A sound file gives a single row saying ok; otherwise the first row describes the damage.
        if (!*check || sqlite3_step(*check) != SQLITE_ROW) return failed();
        const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(*check, 0));
        if (std::string_view(verdict ? verdict : "") != "ok") {
            error = fmt::format("damaged: {}", verdict ? verdict : "");
            return Trouble::NotOurs;
        }
    }
    bool hasTable = false;
    {
        // Asked before the CREATE below, which would hide whether the table was there already.
        const Statement table(db_, "SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = 'store'");
        hasTable = *table && sqlite3_step(*table) == SQLITE_ROW;
    }
    // Another program's table of that name would not take our statements.
    if (hasTable && !PrepareStatements()) return failed();

    // These are the first steps that may write. The statements cannot be compiled without the
    // table, so for a fresh file they are prepared only after it is made. The value column has no
    // declared type, so SQLite stores each value as bound and a float of 2.0 does not come back as
    // a whole number.
    if (!Exec("PRAGMA journal_mode=WAL", error) || !Exec("PRAGMA synchronous=FULL", error) ||
        !Exec("CREATE TABLE IF NOT EXISTS store(key TEXT PRIMARY KEY, value)", error) ||
        (!hasTable && !PrepareStatements())) {
        return failed();
    }

    const Statement select(db_, "SELECT key, value FROM store");
    if (!*select) return failed();
    int stepped;
    while ((stepped = sqlite3_step(*select)) == SQLITE_ROW) {
        const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(*select, 0));
        // SQLite allows NULL in a primary key that is not an INTEGER one, so such a row can exist;
        // it has no name to be read by.
        if (!keyText) continue;
        std::string key(keyText, static_cast<size_t>(sqlite3_column_bytes(*select, 0)));
        switch (sqlite3_column_type(*select, 1)) {
            case SQLITE_INTEGER: loaded_.emplace(std::move(key), sqlite3_column_int64(*select, 1)); break;
            case SQLITE_FLOAT: loaded_.emplace(std::move(key), sqlite3_column_double(*select, 1)); break;
            case SQLITE_TEXT:
                loaded_.emplace(std::move(key),
                                std::string(reinterpret_cast<const char*>(sqlite3_column_text(*select, 1)),
                                            static_cast<size_t>(sqlite3_column_bytes(*select, 1))));
                break;
            default:
                Log::Warning("{}: the value of \"{}\" is neither number nor text; it reads as unset", path_.string(),
                             key);
        }
    }
    // The loop also ends on an error. Without this check, the rows read so far would pass for the
    // whole content.
    if (stepped != SQLITE_DONE) return failed();

    return Trouble::None;
}

bool SaveFile::PrepareStatements() {
    constexpr const char* kUpsert =
        "INSERT INTO store(key, value) VALUES(?, ?) ON CONFLICT(key) DO UPDATE SET value = excluded.value";
    // Reads no row but fails to compile unless both columns exist. The upsert goes further: its ON
    // CONFLICT(key) compiles only if key is unique.
    const Statement select(db_, "SELECT key, value FROM store LIMIT 0");
    return *select && sqlite3_prepare_v2(db_, kUpsert, -1, &upsert_, nullptr) == SQLITE_OK &&
           sqlite3_prepare_v2(db_, "DELETE FROM store WHERE key = ?", -1, &erase_, nullptr) == SQLITE_OK;
}

// Statements go first, since sqlite3_close refuses while some are open. All handles end up null,
// so a second call does no harm.
void SaveFile::Close() {
    sqlite3_finalize(upsert_);
    sqlite3_finalize(erase_);
    upsert_ = erase_ = nullptr;
    sqlite3_close(db_);
    db_ = nullptr;
}

void SaveFile::SetAside(const std::string& why) {
    const fs::path aside = FreeNameBeside(path_);
    std::error_code error;
    fs::rename(path_, aside, error);
    // With the file still in its place a fresh one cannot be begun, so this ends the opening.
    if (error) {
        throw StorageError(fmt::format("The save file {} is no save file ({}), and it cannot be set aside: {}",
                                       path_.string(), why, error.message()));
    }
    // Its journal belongs to it: left here, it would be played into the fresh file.
    for (const char* suffix : {"-wal", "-shm"}) {
        fs::path companion = path_;
        companion += suffix;
        // SQLite finds a journal by the database's name plus the suffix, so save.db-wal becomes
        // save.db.unreadable-wal and still belongs to the file set aside.
        fs::path companionAside = aside;
        companionAside += suffix;
        if (fs::exists(companion, error)) fs::rename(companion, companionAside, error);
    }
    Log::Error("The save file {} is no save file ({}). It is kept as {}, and a fresh one is begun.", path_.string(),
               why, aside.string());
}

bool SaveFile::Commit(bool clearFirst, const Writes& writes, std::string& error) {
    const auto fail = [this, &error] {
        // The message is taken first because the rollback would replace it. The resets make both
        // statements ready for the next Commit.
        error = LastError();
        sqlite3_reset(upsert_);
        sqlite3_reset(erase_);
        // SQLite rolls back by itself after some failures, such as a full disk.
        if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    };

    // IMMEDIATE takes the write lock at once, so another writer is noticed before anything has
    // changed.
    if (!Exec("BEGIN IMMEDIATE", error)) return fail();
    if (clearFirst && !Exec("DELETE FROM store", error)) return fail();
    for (const auto& [key, value] : writes) {
        sqlite3_stmt* statement = value ? upsert_ : erase_;
        // Parameters count from 1. The erase statement has only the key; the upsert takes the
        // value as its second, bound by whichever type the variant holds.
        BindText(statement, 1, key);
        if (value) {
            if (const auto* number = std::get_if<int64_t>(&*value)) sqlite3_bind_int64(statement, 2, *number);
            if (const auto* real = std::get_if<double>(&*value)) sqlite3_bind_double(statement, 2, *real);
            if (const auto* text = std::get_if<std::string>(&*value)) BindText(statement, 2, *text);
        }
        if (sqlite3_step(statement) != SQLITE_DONE) return fail();
        // A statement has to be reset before it can be bound again for the next key.
        sqlite3_reset(statement);
    }
    if (!Exec("COMMIT", error)) return fail();
    return true;
}

void SaveFile::LimitSize(int64_t bytes) {
    std::string error;
    const Statement pageSize(db_, "PRAGMA page_size");
    sqlite3_step(*pageSize);
    // Rounds down to whole pages: 20000 bytes at a page size of 4096 give 4 pages. The inner max
    // prevents a division by zero if no page size was read, the outer one keeps at least one page.
    const int64_t pages = std::max<int64_t>(1, bytes / std::max(1, sqlite3_column_int(*pageSize, 0)));
    Exec(fmt::format("PRAGMA max_page_count={}", pages).c_str(), error);
}

bool SaveFile::Exec(const char* sql, std::string& error) {
    if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    error = LastError();
    return false;
}

std::string SaveFile::LastError() const {
    // Returned as a copy, because SQLite reuses the buffer in later calls.
    return sqlite3_errmsg(db_);
}
