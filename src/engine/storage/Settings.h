#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/storage/Setting.h"

/// The settings file: an optional flat JSON object, written by a person, of the settings declared in the program
/// (`Setting`). It is read once at the start of the run and never written.
namespace Settings {

/// Reads the run's settings. A missing file leaves every setting at its default. A file that is no JSON object
/// gets an error line and leaves every setting at its default; a value of the wrong type or out of range gets an
/// error line naming the file and the key, and its setting keeps the default. The file is left as it is.
void Load(const std::filesystem::path& file);
/// The same for a text, with `fileName` in the messages.
void LoadText(std::string_view text, std::string_view fileName);

/// Every declared setting with its help, a line each, by name.
std::string Describe();

}  // namespace Settings

/// The settings that the engine itself reads.
namespace EngineSettings {

/// "auto", "low" or "high": how much the picture may cost.
extern const WordSetting Graphics;
/// "online", or "device" to ask the system whether there is a route out.
extern const WordSetting Network;

}  // namespace EngineSettings
