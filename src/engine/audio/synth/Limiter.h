#pragma once

#include <span>

/// Keeps synthesised sound clear of clipping and clicks.
namespace Limiter {

/// -1 dB below full scale: room for the resampling of the mix to overshoot a little.
inline constexpr float kCeiling = 0.891f;

/// Turns the level down smoothly ahead of every peak above `ceiling` and lets it back up slowly, so no sample
/// passes it. A `looped` sound is treated as a ring, so that the level at its end meets that at its start.
void Limit(std::span<float> samples, int sampleRate, bool looped, float ceiling = kCeiling);

/// Fades the first and last few milliseconds in and out, so that a clip starts and ends at silence.
void FadeEdges(std::span<float> samples, int sampleRate, float fadeIn = 0.002f, float fadeOut = 0.005f);

}  // namespace Limiter
