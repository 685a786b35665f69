#pragma once

#include "engine/audio/AudioMixerGroup.h"
#include "engine/scene/Template.h"

/// The run's three mixers for the game's sound, each exposing its master's volume as "Volume". Made on first use.
struct GameMixers {
    Ref<AudioMixerGroup> effects;
    Ref<AudioMixerGroup> music;
    Ref<AudioMixerGroup> backgroundEffects;

    static const GameMixers& Get();
};

/// The sound player and its table on one object, with a child for each of its four sources, wired to the
/// mixers. The master scene holds one.
const Template& SoundManagerTemplate();

/// Makes the run's resource "SoundManager", from which the sound player is built when no scene holds one.
void DefineSoundResources();
