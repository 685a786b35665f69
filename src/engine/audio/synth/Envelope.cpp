#include "engine/audio/synth/Envelope.h"

#include <algorithm>

namespace {

float Rising(float t, float attack, float decay, float sustain) {
    if (t < attack) return t / attack;
    if (t < attack + decay) return 1 - (1 - sustain) * (t - attack) / decay;
    return sustain;
}

}  // namespace

float Envelope::At(float t, float held) const {
    // Even a "sharp" edge takes a millisecond: a jump from or to silence clicks.
    const float a = std::max(attack, 0.001f);
    const float d = std::max(decay, 0.0f);
    const float r = std::max(release, 0.002f);
    if (t < 0) return 0;
    if (t < held) return Rising(t, a, d, sustain);
    const float let = Rising(held, a, d, sustain);
    return t < held + r ? let * (1 - (t - held) / r) : 0;
}
