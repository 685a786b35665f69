#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/audio/synth/Song.h"
#include "engine/audio/synth/Sound.h"

/// The few sounds that most effects are built of: bumps, puffs of air, bells, blips and a cartoon voice.
namespace SoundKit {

/// A soft bump that drops from `hertz` to well below it, with a tap of low noise on top.
Sound Thud(float hertz, float seconds, float volume);
/// Filtered noise: air, water, a brush. The filter sweeps from `from` to `to` Hz.
Sound Puff(float from, float to, float hold, float release, float volume, uint64_t seed);
/// A struck bell or bar; `ring` is how long it sounds.
Sound Bell(float hertz, float ring, float volume);
/// A short sine that glides by `semitones`.
Sound Blip(float hertz, float semitones, float seconds, float volume);
/// A vowel on a buzzing voice: a saw through a ringing filter, with a wobble. `bright` is the filter in Hz.
Sound Voice(float hertz, float semitones, float seconds, float bright, float volume);
/// The clip made from `make` under `name`, centred on zero, made once for the whole process: synthesis takes a
/// while.
AudioClipPtr Cached(const std::string& name, const std::function<Sound()>& make);
/// The same for a song played as a loop.
AudioClipPtr CachedLoop(const std::string& name, const std::function<Song()>& make);
/// The same for a clip made some other way.
AudioClipPtr CachedClip(const std::string& name, const std::function<AudioClipPtr()>& make);

/// Holds `sound` to `seconds` long with silence, so that one played again and again keeps its rhythm.
Sound PadTo(Sound sound, float seconds);

}  // namespace SoundKit
