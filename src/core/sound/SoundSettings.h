#pragma once

/// The user's sound, music and vibration switches, kept in the run's store as 1 for on and 0 for off. All three
/// are on until the user turns them off.
namespace SoundSettings {

bool GetSoundSetting();
void SetSoundSetting(bool on);
bool GetMusicSetting();
void SetMusicSetting(bool on);
/// Stored for the settings popup; nothing vibrates.
bool GetVibrationSetting();
void SetVibrationSetting(bool on);

}  // namespace SoundSettings
