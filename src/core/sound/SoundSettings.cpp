/*
 * Reads and writes three on/off switches straight in the current store, with no copy kept, so a
 * change shows at the next read.
 */
#include "core/sound/SoundSettings.h"

#include <string_view>

#include "engine/storage/KeyValueStore.h"

namespace SoundSettings {
namespace {

// Changing the text of a key would leave the user's stored choice behind, and the switch would
// read as on.
constexpr std::string_view kSound = "SoundSetting";
constexpr std::string_view kMusic = "MusicSetting";
constexpr std::string_view kVibration = "VibrationSetting";

bool Read(std::string_view key) {
    // Any stored number but 1 counts as off.
    return KeyValueStore::Current().GetInt(key, 1) == 1;
}

void Write(std::string_view key, bool on) {
    KeyValueStore::Current().SetInt(key, on ? 1 : 0);
}

}  // namespace

bool GetSoundSetting() {
    return Read(kSound);
}

void SetSoundSetting(bool on) {
    Write(kSound, on);
}

bool GetMusicSetting() {
    return Read(kMusic);
}

void SetMusicSetting(bool on) {
    Write(kMusic, on);
}

bool GetVibrationSetting() {
    return Read(kVibration);
}

void SetVibrationSetting(bool on) {
    Write(kVibration, on);
}

}  // namespace SoundSettings
