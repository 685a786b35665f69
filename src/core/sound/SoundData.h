#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "services/utilities/Singleton.h"

enum class Role : int32_t;

/// The game's table of clips, filled by content. Every part picks its sounds from here.
class SoundData : public Singleton<SoundData> {
public:
    static constexpr SingletonAttribute kSingleton{"SoundManager", true};

    /// What one kind of character sounds like.
    struct CharacterSounds {
        /// Announces the role when a level starts.
        AudioClipPtr start;
        /// Footsteps: walking at 0, running at 1.
        std::vector<AudioClipPtr> steps;
        AudioClipPtr jump;
        AudioClipPtr chase;
        AudioClipPtr lose;
        AudioClipPtr win;
    };

    CharacterSounds baby;
    CharacterSounds daddy;
    CharacterSounds mommy;

    /// The in-game opening sting.
    AudioClipPtr bgmStart;
    /// The lobby's loop.
    AudioClipPtr bgmLoop;
    /// One of these loops follows the opening sting.
    std::vector<AudioClipPtr> bgmInGames;

    AudioClipPtr fxTouchGround;
    AudioClipPtr fxWater;
    AudioClipPtr fxSelect;
    AudioClipPtr fxButton;
    AudioClipPtr fxCatchBaby;
    AudioClipPtr fxTransform;
    AudioClipPtr fxWin;
    AudioClipPtr collectiblePickedUp;
    AudioClipPtr collectibleThrow;
    AudioClipPtr AudioSpinWheel;

    // Rides and boxes: a hider's clip first, a seeker's second. The hide box has open and close for a hider, then
    // open and close for a seeker.
    std::vector<AudioClipPtr> AudioHideBox;
    std::vector<AudioClipPtr> AudioTrampoline;
    std::vector<AudioClipPtr> AudioTrampolineStart;
    std::vector<AudioClipPtr> AudioTrampolineEnd;
    std::vector<AudioClipPtr> AudioFerris;
    std::vector<AudioClipPtr> AudioFerrisStart;
    std::vector<AudioClipPtr> AudioFerrisEnd;
    std::vector<AudioClipPtr> AudioTrain;
    std::vector<AudioClipPtr> AudioTrainStart;
    std::vector<AudioClipPtr> AudioTrainEnd;
    std::vector<AudioClipPtr> AudioSlide;
    std::vector<AudioClipPtr> AudioSlideStart;
    std::vector<AudioClipPtr> AudioSlideEnd;

    AudioClipPtr AudioOpenDoor;
    /// The break alert's countdown tick and its closing ring.
    AudioClipPtr AudioTiktok;
    AudioClipPtr AudioReng;

    /// The babies', the fathers' (every daddy kind) or the mothers' sounds, by the kind bit of `role`. Throws
    /// `std::out_of_range` for a role of none of these kinds.
    const CharacterSounds& GetCharacterSound(Role role) const;

    /// Every clip of the table, in the order declared, lists flattened; empty entries included.
    std::vector<AudioClipPtr> AllClips() const;
};
