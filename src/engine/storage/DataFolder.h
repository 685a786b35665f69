#pragma once

#include <filesystem>
#include <string_view>

/// Where a program keeps what outlasts its runs: the save file, the log, the settings and the local services'
/// files. One running copy at a time may use a folder; it holds a lock on it for as long as this lives.
class DataFolder {
public:
    static constexpr std::string_view kSaveFile = "save.sqlite";
    static constexpr std::string_view kLogFile = "log.txt";
    static constexpr std::string_view kSettingsFile = "settings.json";
    static constexpr std::string_view kLockFile = "running.lock";

    /// `given`, or else $XDG_DATA_HOME/`name`, or else ~/.local/share/`name`; made when missing. Throws
    /// `StorageError`, with a message for a person, when the folder cannot be made or written, or when another
    /// running copy holds it.
    static DataFolder Open(std::string_view name, const std::filesystem::path& given = {});
    /// Where `Open` looks when no folder is given. Throws `StorageError` when there is no home to find it in.
    static std::filesystem::path DefaultPath(std::string_view name);

    DataFolder(DataFolder&& other) noexcept;
    DataFolder& operator=(DataFolder&&) = delete;
    ~DataFolder();

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path File(std::string_view name) const { return path_ / name; }

    /// Once the run's engine is made: the log goes to the log file here, the run's store is the save file here,
    /// and the settings are read from the settings file here. Throws `StorageError` when the store cannot be opened.
    void UseForRun() const;

private:
    DataFolder(std::filesystem::path path, int lock) : path_(std::move(path)), lock_(lock) {}

    std::filesystem::path path_;
    int lock_ = -1;
};
