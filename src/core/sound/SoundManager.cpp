#include "core/sound/SoundManager.h"

#include <string_view>

#include "core/sound/SoundData.h"
#include "core/sound/SoundSettings.h"
#include "engine/audio/AudioMixer.h"
#include "engine/base/Log.h"
#include "engine/storage/KeyValueStore.h"
#include "services/utilities/VorlenExtensions.h"

namespace {

constexpr std::string_view kVolume = "Volume";

void SetGroupVolume(const Ref<AudioMixerGroup>& group, float decibels) {
    if (group) group->Mixer().SetFloat(kVolume, decibels);
}

/// The table, or none before any scene or resource holds one.
const SoundData* Data() {
    return SoundData::Instance().Get();
}

}  // namespace

void SoundManager::OnStarted() {
    SettingFxSound(SoundSettings::GetSoundSetting());
    SettingMusic(SoundSettings::GetMusicSetting());
    isPlayFootStep = false;
    PlayMusic(true);
}

void SoundManager::PlayFxSound(AudioClipPtr clip) {
    fxSound->PlayOneShot(std::move(clip));
}

void SoundManager::PlayFxSoundAt(AudioClipPtr clip, Vec3 position) {
    AudioSource::PlayClipAtPoint(std::move(clip), position, fxSound->Volume(), fxSound->output);
}

void SoundManager::PlaySoundButton() {
    if (const SoundData* data = Data()) PlayFxSound(data->fxButton);
}

void SoundManager::PlaySoundSpin() {
    if (const SoundData* data = Data()) PlayFxSound(data->AudioSpinWheel);
}

void SoundManager::PlaySoundReward() {
    Log::Warning("No reward sound");
}

void SoundManager::PlaySoundRevive() {
    PlayMusic(false);
}

void SoundManager::PlaySoundInvisible(int /*id*/) {}

void SoundManager::PlayMusic(bool lobby) {
    bgMusic->StopFades();
    waitStartClip_.Stop();
    const SoundData* data = Data();
    if (!data) return;
    if (lobby) {
        if (bgMusic->clip == data->bgmLoop && bgMusic->IsPlaying()) {
            bgMusic->FadeVolume(1, kMusicFadeIn);
        } else {
            PlayMusic(data->bgmLoop, true);
        }
        return;
    }
    PlayMusic(data->bgmStart, false);
    waitStartClip_ = StartSequence(IEWaitStartClip());
}

void SoundManager::PlayMusic(AudioClipPtr clip, bool isLoop) {
    bgMusic->loop = isLoop;
    bgMusic->clip = std::move(clip);
    bgMusic->volume = 0;
    bgMusic->StopFades();
    bgMusic->FadeVolume(1, kMusicFadeIn);
    bgMusic->Play();
}

Sequence SoundManager::IEWaitStartClip() {
    // Real time, as the music group's drop beside it: a pause in the first seconds of a level would otherwise hold
    // the loop back and leave the game silent once the sting has ended.
    co_await RealSeconds(kStartClipWait);
    // An empty list gives no clip, and the music goes quiet after the sting.
    AudioClipPtr next;
    if (const SoundData* data = Data()) next = Vorlen::VorlenExtensions::GetRandom(data->bgmInGames);
    PlayMusic(std::move(next), true);
}

void SoundManager::StopMusic() {
    // A loop still due after the sting would start the music again once it was stopped.
    waitStartClip_.Stop();
    bgMusic->FadeVolume(0, kMusicFadeOut, FadeEnd::Stop);
}

void SoundManager::PlayBgfxSound(AudioClipPtr clip, bool isLoop) {
    bgFxSound->StopFades();
    bgFxSound->loop = isLoop;
    bgFxSound->clip = std::move(clip);
    bgFxSound->volume = 1;
    bgFxSound->Play();
}

void SoundManager::StopBgfxSound() {
    bgFxSound->FadeVolume(0, kBgFxFadeOut, FadeEnd::Stop);
}

void SoundManager::SettingFxSound(bool isOn) {
    SetGroupVolume(fxMixer, isOn ? MaxLevel : MinLevel);
    SetGroupVolume(bgFxMixer, isOn ? MaxLevel : MinLevel);
}

void SoundManager::SettingMusic(bool isOn) {
    SetGroupVolume(bgMixer, isOn ? MaxLevel : MinLevel);
}

void SoundManager::SettingMusicIngame(bool isOnIngame) {
    float level = MinLevel;
    if (SoundSettings::GetMusicSetting()) level = isOnIngame ? kInGameMusicLevel : MaxLevel;
    SetGroupVolume(bgMixer, level);
}

bool SoundManager::IsOnVibration() const {
    return KeyValueStore::Current().GetInt("OnVibration", 1) == 1;
}
