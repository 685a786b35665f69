/*
 * Runs a second-order recursive filter one sample at a time, from the last two inputs and outputs.
 * Coefficients are worked out again only when the cutoff changes, so one filter must stay at one
 * sample rate and serve one stream.
 */
#include "engine/audio/synth/Filter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

float Filter::Process(float sample, float cutoff, int sampleRate) {
    if (cutoff != tunedTo_) Tune(cutoff, sampleRate);
    const float out = b0_ * sample + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_;
    x1_ = sample;
    y2_ = y1_;
    y1_ = out;
    return out;
}

void Filter::Tune(float cutoff, int sampleRate) {
    tunedTo_ = cutoff;
    // Held below half the sample rate: at 44100 Hz the highest cutoff is 19845 Hz.
    const float w = 2 * std::numbers::pi_v<float> * std::clamp(cutoff, 10.0f, 0.45f * sampleRate) / sampleRate;
    const float alpha = std::sin(w) / (2 * std::max(resonance_, 0.1f));
    const float cosine = std::cos(w);
    const float a0 = 1 + alpha;
    const float edge = kind_ == Kind::LowPass ? (1 - cosine) / 2 : (1 + cosine) / 2;
    b0_ = edge / a0;
    b1_ = (kind_ == Kind::LowPass ? 1 - cosine : -(1 + cosine)) / a0;
    b2_ = edge / a0;
    a1_ = -2 * cosine / a0;
    a2_ = (1 - alpha) / a0;
}
