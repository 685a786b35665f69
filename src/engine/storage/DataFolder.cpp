/*
 * Finds, locks and checks the folder that holds a program's lasting files. Open makes the folder,
 * takes the lock, proves that files can be made there and only then writes its process id into the
 * lock file. The descriptor passes to the returned DataFolder, whose lifetime is that of the lock.
 */
#include "engine/storage/DataFolder.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/base/Log.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/Settings.h"
#include "engine/storage/StorageError.h"

namespace fs = std::filesystem;

namespace {

std::string ErrnoText() {
    return std::strerror(errno);
}

[[noreturn]] void Refuse(const fs::path& folder, std::string_view why) {
    throw StorageError(fmt::format("The data folder {} {}", folder.string(), why));
}

/// Read back from the lock file, to name the other copy.
std::string HolderOf(int lock) {
    // The holder writes its id only after locking, so the file can be empty for a moment; the
    // message then names no process.
    char text[32] = {};
    const ssize_t length = pread(lock, text, sizeof text - 1, 0);
    std::string pid(text, length > 0 ? static_cast<size_t>(length) : 0);
    while (!pid.empty() && (pid.back() == '\n' || pid.back() == ' ')) pid.pop_back();
    return pid.empty() ? "" : fmt::format(" (process {})", pid);
}

// Being able to open the lock file says nothing of the folder when it already exists; only making a file does.
void ProbeWriting(const fs::path& folder) {
    const fs::path probe = folder / fmt::format(".writable-{}", getpid());
    // With O_EXCL an existing file of that name is an error, so success means that one was really
    // made.
    const int file = open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (file < 0) Refuse(folder, fmt::format("cannot be written: {}", ErrnoText()));
    close(file);
    unlink(probe.c_str());
}

}  // namespace

fs::path DataFolder::DefaultPath(std::string_view name) {
    // The XDG rules say to pass over a relative XDG_DATA_HOME.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && fs::path(data).is_absolute()) {
        return fs::path(data) / name;
    }
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local" / "share" / name;
    throw StorageError("There is no data folder: neither XDG_DATA_HOME nor HOME is set. Give one.");
}

DataFolder DataFolder::Open(std::string_view name, const fs::path& given) {
    const fs::path folder = given.empty() ? DefaultPath(name) : given;

    std::error_code error;
    fs::create_directories(folder, error);
    if (error) Refuse(folder, fmt::format("cannot be made: {}", error.message()));

    const fs::path lockFile = folder / kLockFile;
    // Opened for reading as well, to fetch the holder's id. Without O_CLOEXEC a program started
    // from this one would inherit the descriptor and keep the lock after it is closed here.
    const int lock = open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (lock < 0) Refuse(folder, fmt::format("cannot be written: {}", ErrnoText()));
    if (flock(lock, LOCK_EX | LOCK_NB) != 0) {
        // Kept before HolderOf reads the file, which may change errno.
        const bool held = errno == EWOULDBLOCK;
        const std::string why = held ? fmt::format("is in use by another running copy{}", HolderOf(lock))
                                     : fmt::format("cannot be locked: {}", ErrnoText());
        close(lock);
        Refuse(folder, why);
    }
    // No DataFolder owns the descriptor yet, so a failure has to close it by hand.
    try {
        ProbeWriting(folder);
    } catch (...) {
        close(lock);
        throw;
    }

    const std::string pid = fmt::format("{}\n", getpid());
    // Emptied first, since a shorter id would leave a tail: 99 written over 12345 would read as 99
    // and then 45. A failure is only logged, because the lock holds without the id.
    if (ftruncate(lock, 0) != 0 || pwrite(lock, pid.data(), pid.size(), 0) < 0) {
        Log::Warning("Could not write the process id into {}: {}", lockFile.string(), ErrnoText());
    }
    return DataFolder(folder, lock);
}

DataFolder::DataFolder(DataFolder&& other) noexcept : path_(std::move(other.path_)), lock_(other.lock_) {
    // Keeps the moved-from object's destructor from closing the descriptor and so dropping the
    // lock.
    other.lock_ = -1;
}

DataFolder::~DataFolder() {
    // Closing lets go of the lock; the file stays, so that no other copy can be between making and locking it.
    if (lock_ >= 0) close(lock_);
}

// When the store cannot be opened, the log has already moved to its file and the settings are not
// read.
void DataFolder::UseForRun() const {
    Log::OpenFile(File(kLogFile));
    KeyValueStore::OpenForRun(File(kSaveFile));
    Settings::Load(File(kSettingsFile));
}
