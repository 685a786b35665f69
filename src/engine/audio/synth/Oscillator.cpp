/*
 * Produces one wave sample per call from a running phase counted in cycles. Saw and square get a
 * small polynomial correction around their jumps, which softens the aliasing a bare step would
 * cause; noise ignores the phase.
 */
#include "engine/audio/synth/Oscillator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

/// Takes the corner off a jump at phase 0 that spans one sample of `step` cycles.
float Blep(float phase, float step) {
    // Runs from -1 to 0 just after the jump, and from 0 to 1 just before it. A saw at phase 0 thus
    // gives -1 + 1 = 0, the middle of its jump.
    if (phase < step) {
        const float t = phase / step;
        return t + t - t * t - 1;
    }
    if (phase > 1 - step) {
        const float t = (phase - 1) / step;
        return t * t + t + t + 1;
    }
    return 0;
}

float Wrap(float phase) {
    return phase - std::floor(phase);
}

}  // namespace

float Oscillator::Next(float hertz, int sampleRate, float width, float phaseOffset) {
    const float step = std::clamp(hertz / sampleRate, 1e-7f, 0.5f);
    const float phase = Wrap(static_cast<float>(phase_) + phaseOffset);
    // The offset stays out of the stored phase, so modulation never shifts the pitch for good.
    phase_ = phase_ + step - std::floor(phase_ + step);
    switch (wave_) {
        case Wave::Sine: return std::sin(2 * std::numbers::pi_v<float> * phase);
        case Wave::Triangle: return 1 - 4 * std::abs(phase - 0.5f);
        case Wave::Saw: return 2 * phase - 1 - Blep(phase, step);
        case Wave::Square: {
            width = std::clamp(width, 0.05f, 0.95f);
            float value = phase < width ? 1.0f : -1.0f;
            // The wave rises at 0 and falls at `width`, hence the opposite signs.
            value += Blep(phase, step) - Blep(Wrap(phase - width), step);
            return value;
        }
        case Wave::Noise: return noise_.Range(-1.0f, 1.0f);
    }
    return 0;
}
