#pragma once

#include <cstdint>

#include "engine/math/Random.h"

enum class Wave { Sine, Triangle, Square, Saw, Noise };

/// One wave, a sample at a time. Square and saw are band-limited at their edges, so high notes do not buzz.
class Oscillator {
public:
    explicit Oscillator(Wave wave, uint64_t seed = 1) : wave_(wave), noise_(seed) {}

    /// The next sample in [-1, 1] at `hertz`, with the phase pushed on by `phaseOffset` cycles (for FM).
    /// `width` is the square's high part of a cycle.
    float Next(float hertz, int sampleRate, float width = 0.5f, float phaseOffset = 0);

private:
    Wave wave_;
    RandomGenerator noise_;
    double phase_ = 0;
};
