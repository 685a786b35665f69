#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

/// Where the local services keep their files: the data folder. Unless one is given, it is the folder of the run's
/// save file; a run whose store is held in memory has none, and the services then keep what they would write in
/// memory too.
namespace LocalFiles {

inline constexpr std::string_view kEventsFile = "events.jsonl";
inline constexpr std::string_view kRemoteConfigFile = "remote-config.json";
inline constexpr std::string_view kNotificationsFile = "notifications.json";

/// For the run; the services made after this use it.
void UseFolder(const std::filesystem::path& folder);

std::optional<std::filesystem::path> Folder();
/// The file of that name in the folder, or none.
std::optional<std::filesystem::path> File(std::string_view name);

}  // namespace LocalFiles
