#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Math.h"
#include "services/utilities/Singleton.h"

class SoundData;

/// Plays the game's music and effects through four sources and three mixer groups, under the user's sound and
/// music settings. It starts the lobby's music on its first frame.
class SoundManager : public Singleton<SoundManager> {
public:
    static constexpr SingletonAttribute kSingleton{"SoundManager", true};

    /// Each group's mixer exposes its volume, in decibels, as "Volume".
    Ref<AudioMixerGroup> fxMixer;
    Ref<AudioMixerGroup> bgMixer;
    Ref<AudioMixerGroup> bgFxMixer;
    Ref<AudioSource> bgMusic;
    /// Plays effects as one-shots over each other.
    Ref<AudioSource> fxSound;
    /// The user's footsteps; the movers play and stop it.
    Ref<AudioSource> fxSoundFootStep;
    /// A ride's own loop.
    Ref<AudioSource> bgFxSound;
    bool isPlayFootStep = false;

    /// Decibels of a group that is on, and of one that is off.
    static constexpr float MaxLevel = 0;
    static constexpr float MinLevel = -80;
    /// The music group in game, with music on: under the effects, which matter more there.
    static constexpr float kInGameMusicLevel = -6;
    /// From the in-game opening sting to its loop. A fixed time, not the sting's length.
    static constexpr float kStartClipWait = 3;
    static constexpr float kMusicFadeIn = 0.5f;
    static constexpr float kMusicFadeOut = 1;
    static constexpr float kBgFxFadeOut = 0.25f;

    void PlayFxSound(AudioClipPtr clip);
    /// Once, from a place in the world, at the effects source's volume and through its group.
    void PlayFxSoundAt(AudioClipPtr clip, Vec3 position);
    /// Every button of the game calls it.
    void PlaySoundButton();
    void PlaySoundSpin();
    /// There is no reward sound: it says so in the log.
    void PlaySoundReward();
    /// Starts the in-game music again from its opening sting.
    void PlaySoundRevive();
    void PlaySoundInvisible(int id);

    /// The lobby's loop (kept on when it already plays), or the in-game opening sting followed by one of the
    /// in-game loops.
    void PlayMusic(bool lobby);
    /// Fades `clip` in from silence.
    void PlayMusic(AudioClipPtr clip, bool isLoop);
    /// Fades the music out and stops it, the loop still due after a sting included.
    void StopMusic();
    void PlayBgfxSound(AudioClipPtr clip, bool isLoop);
    void StopBgfxSound();

    /// Both effect groups on or off.
    void SettingFxSound(bool isOn);
    void SettingMusic(bool isOn);
    /// The music group under the stored music setting: lower in game than out of it.
    void SettingMusicIngame(bool isOnIngame);

    /// From the stored "OnVibration", which nothing writes.
    bool IsOnVibration() const;

protected:
    void OnStarted() override;

private:
    Sequence IEWaitStartClip();

    SequenceHandle waitStartClip_;
};
