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
/// How loud clips are made, as the loudness of their loudest twentieth of a second in decibels below full scale.
/// Sounds of one weight come out as loud as each other, whatever they are made of; the music sits below them all.
namespace Loudness {
/// A shot, a hit, a splash, a coin, a build: what the player must hear over everything.
inline constexpr float kEffect = -14;
/// The big moments: a win, a catch.
inline constexpr float kMoment = -12.5f;
/// A character's voice.
inline constexpr float kVoice = -15;
/// Buttons and choices: clear, never sharp.
inline constexpr float kTouch = -16;
/// A ride's loop, under the rider's own sounds.
inline constexpr float kRide = -17;
/// Footsteps, heard again and again.
inline constexpr float kStep = -22;
/// The air of a place, a breeze and birds far off, looping while the player is there: as low as the footsteps.
inline constexpr float kAir = -22;
}  // namespace Loudness

/// The clip made from `make` under `name`, centred on zero, brought to `loudness` and made once for the whole
/// process: synthesis takes a while.
AudioClipPtr Cached(const std::string& name, const std::function<Sound()>& make, float loudness = Loudness::kEffect);
/// The same for a song played as a loop; with no loudness it keeps the song's own level.
AudioClipPtr CachedLoop(const std::string& name, const std::function<Song()>& make, float loudness = 0);
/// The same for a clip made some other way.
AudioClipPtr CachedClip(const std::string& name, const std::function<AudioClipPtr()>& make);

/// Holds `sound` to `seconds` long with silence, so that one played again and again keeps its rhythm.
Sound PadTo(Sound sound, float seconds);

}  // namespace SoundKit
