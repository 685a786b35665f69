/*
 * Turns the settings file, or a text in its place, into the values that the declared settings
 * read. `Load` and `LoadText` differ only in where the text comes from; both end in `Apply`, which
 * checks each member against the setting of that name and hands over those that pass in one go. A
 * bad member costs only itself. Each load replaces the values of the one before, so a key that is
 * left out the second time goes back to its default.
 */
#include "engine/storage/Settings.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <optional>

#include "engine/base/Log.h"
#include "engine/storage/JsonValue.h"

// Declared in this file so that every program that reads the settings file knows them.
const WordSetting EngineSettings::Graphics("graphics", "auto", {"auto", "low", "high"},
                                           "how much the picture may cost; auto chooses by the machine");
const WordSetting EngineSettings::Network("network", "online", {"online", "device"},
                                          "online counts the services as always reachable; device asks the "
                                          "system whether there is a route out");

namespace {

// Null for an unknown key. Keys have to be unique: only the first match does the checking, while
// every setting with that key would read the value.
const Setting* Declared(std::string_view key) {
    const auto& all = Setting::All();
    const auto found = std::ranges::find(all, key, &Setting::Key);
    return found == all.end() ? nullptr : *found;
}

void Apply(const std::optional<JsonValue>& parsed, std::string_view why, std::string_view fileName) {
    std::map<std::string, JsonValue, std::less<>> accepted;
    if (!parsed) {
        Log::Error("{}: {}. Every setting keeps its default.", fileName, why);
    } else if (!parsed->IsObject()) {
        Log::Error(
            "{}: should be an object of settings, {{\"name\": value, ...}}, and is {}. Every setting keeps its "
            "default.",
            fileName, JsonValue::Describe(parsed->GetKind()));
    } else {
        for (const auto& [key, value] : parsed->Members()) {
            const Setting* setting = Declared(key);
            if (!setting) {
                Log::Warning("{}: \"{}\" is no setting, and is passed over.", fileName, key);
            } else if (const std::optional<std::string> wrong = setting->Check(value)) {
                // The text from `Check` carries the sentence on, as in: "coins_at_start" must be a
                // whole number from 0 to 100000.
                Log::Error("{}: \"{}\" {}. It keeps its default.", fileName, key, *wrong);
            } else {
                accepted.emplace(key, value);
            }
        }
    }
    // Reached after the errors above too, with an empty map, so a file that cannot be used also
    // clears the values of an earlier load.
    Setting::UseValues(std::move(accepted));
}

}  // namespace

void Settings::Load(const std::filesystem::path& file) {
    std::error_code error;
    // With an error code this does not throw, and a path that cannot be examined counts as a
    // missing file.
    if (!std::filesystem::exists(file, error)) {
        Setting::UseValues({});
        return;
    }
    std::string why;
    const std::optional<JsonValue> parsed = JsonValue::ReadFile(file, &why);
    Apply(parsed, why, file.string());
}

void Settings::LoadText(std::string_view text, std::string_view fileName) {
    std::string why;
    const std::optional<JsonValue> parsed = JsonValue::Parse(text, &why);
    Apply(parsed, why, fileName);
}

std::string Settings::Describe() {
    // A copy to sort, as the shared list is const.
    std::vector<const Setting*> settings = Setting::All();
    std::ranges::sort(settings, {}, &Setting::Key);
    std::string text;
    for (const Setting* setting : settings) {
        text += fmt::format("\"{}\": {} ({})\n", setting->Key(), setting->Help(), setting->Describe());
    }
    return text;
}
