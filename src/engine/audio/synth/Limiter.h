#pragma once

#include <span>

/// Keeps synthesised sound clear of clipping and clicks.
namespace Limiter {

/// -1 dB below full scale: room for the resampling of the mix to overshoot a little.
inline constexpr float kCeiling = 0.891f;

/// Turns the level down smoothly ahead of every peak above `ceiling` and lets it back up slowly, so no sample
/// passes it. A `looped` sound is treated as a ring, so that the level at its end meets that at its start.
void Limit(std::span<float> samples, int sampleRate, bool looped, float ceiling = kCeiling);

/// Where the rounding-off of the highs begins, in Hz: above it a synthesised edge only hisses and stings.
inline constexpr float kSoftenAbove = 8000;

/// Rolls off what lies above `cutoff` steeply (24 dB an octave), leaving what is below as it was. A `looped`
/// sound is treated as a ring, so that its end runs into its start.
void Soften(std::span<float> samples, int sampleRate, bool looped, float cutoff = kSoftenAbove);

/// The loudest twentieth of a second, as a root mean square where 1 is full scale: what the ear takes for how
/// loud a short sound is.
float Loudness(std::span<const float> samples, int sampleRate);

/// Fades the first and last few milliseconds in and out, so that a clip starts and ends at silence.
void FadeEdges(std::span<float> samples, int sampleRate, float fadeIn = 0.002f, float fadeOut = 0.005f);

}  // namespace Limiter
