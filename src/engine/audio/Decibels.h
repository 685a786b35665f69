#pragma once

#include <cmath>

/// Levels in decibels, where 0 dB leaves a sound as it is and -80 dB silences it.
namespace Decibels {

inline constexpr float kSilent = -80;
inline constexpr float kLoudest = 20;

inline float ToGain(float decibels) {
    return decibels <= kSilent ? 0.0f : std::pow(10.0f, decibels / 20);
}

inline float FromGain(float gain) {
    return gain <= 1e-4f ? kSilent : 20 * std::log10(gain);
}

}  // namespace Decibels
