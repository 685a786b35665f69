#pragma once

/// A two-pole low-pass or high-pass filter whose cutoff may move from sample to sample.
class Filter {
public:
    enum class Kind { LowPass, HighPass };

    /// `resonance` 0.707 is flat; higher rings at the cutoff.
    Filter(Kind kind, float resonance = 0.707f) : kind_(kind), resonance_(resonance) {}

    float Process(float sample, float cutoff, int sampleRate);

private:
    void Tune(float cutoff, int sampleRate);

    Kind kind_;
    float resonance_;
    float tunedTo_ = -1;
    float b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    float x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};
