/*
 * Stores a note's settings through chained setters and renders them sample by sample. The setters
 * mostly just write fields, but SweepTo reads the pitch and the filter setters overwrite the end
 * cutoff, so those depend on call order. AddTo builds its oscillators and filter afresh for each
 * call, so no phase or filter state carries over from one rendering to the next.
 */
#include "engine/audio/synth/Tone.h"

#include <cmath>
#include <numbers>

#include "engine/audio/synth/Note.h"

Tone& Tone::Pitch(float hertz) {
    hertz_ = hertz;
    return *this;
}

Tone& Tone::Note(std::string_view name) {
    return Pitch(Note::Hertz(name));
}

Tone& Tone::SweepTo(float hertz) {
    // Kept as a ratio to the pitch set so far, so set the pitch first: 440 to 880 stores 2.
    sweep_ = hertz / hertz_;
    return *this;
}

Tone& Tone::Sweep(float semitones) {
    sweep_ = std::pow(2.0f, semitones / 12);
    return *this;
}

Tone& Tone::Vibrato(float hertz, float cents) {
    vibratoHertz_ = hertz;
    vibratoCents_ = cents;
    return *this;
}

Tone& Tone::Fm(float ratio, float index, float decay) {
    fmRatio_ = ratio;
    fmIndex_ = index;
    fmDecay_ = decay;
    return *this;
}

Tone& Tone::Duty(float width) {
    width_ = width;
    return *this;
}

Tone& Tone::Shape(Envelope envelope) {
    envelope_ = envelope;
    return *this;
}

Tone& Tone::Attack(float seconds) {
    envelope_.attack = seconds;
    return *this;
}

Tone& Tone::Decay(float seconds, float sustain) {
    envelope_.decay = seconds;
    envelope_.sustain = sustain;
    return *this;
}

Tone& Tone::Hold(float seconds) {
    hold_ = std::max(seconds, 0.0f);
    return *this;
}

Tone& Tone::Release(float seconds) {
    envelope_.release = seconds;
    return *this;
}

Tone& Tone::Volume(float gain) {
    volume_ = gain;
    return *this;
}

Tone& Tone::LowPass(float cutoff, float resonance) {
    filtered_ = true;
    filterKind_ = Filter::Kind::LowPass;
    // Start and end are equal until FilterTo moves the end, so FilterTo must come after this call.
    cutoff_ = cutoffEnd_ = cutoff;
    resonance_ = resonance;
    return *this;
}

Tone& Tone::HighPass(float cutoff, float resonance) {
    LowPass(cutoff, resonance);
    filterKind_ = Filter::Kind::HighPass;
    return *this;
}

Tone& Tone::FilterTo(float cutoff) {
    cutoffEnd_ = cutoff;
    return *this;
}

Tone& Tone::Seed(uint64_t seed) {
    seed_ = seed;
    return *this;
}

float Tone::Length() const {
    // A release under 2 ms counts as 2 ms, so even a note held for 0 seconds has some length.
    return hold_ + std::max(envelope_.release, 0.002f);
}

void Tone::AddTo(std::span<float> out, int sampleRate, float gain) const {
    Oscillator carrier(wave_, seed_);
    Oscillator modulator(Wave::Sine);
    Filter filter(filterKind_, resonance_);
    const float length = Length();
    const int samples = std::min(static_cast<int>(std::ceil(length * sampleRate)), static_cast<int>(out.size()));
    // A glide over no time at all would divide by zero; it then ends at once.
    const float sweepTime = std::max(hold_, 1e-3f);
    for (int i = 0; i < samples; ++i) {
        const float t = static_cast<float>(i) / sampleRate;
        // A power gives equal intervals in equal times: 440 with a ratio of 2 is about 622
        // halfway. Past the hold, the exponent stays at 1 and the release keeps the final pitch.
        float hertz = hertz_ * std::pow(sweep_, std::min(t / sweepTime, 1.0f));
        if (vibratoCents_ != 0) {
            const float wobble = std::sin(2 * std::numbers::pi_v<float> * vibratoHertz_ * t);
            hertz *= std::pow(2.0f, vibratoCents_ * wobble / 1200);
        }
        float offset = 0;
        if (fmIndex_ != 0) {
            const float index = fmDecay_ > 0 ? fmIndex_ * std::exp(-t / fmDecay_) : fmIndex_;
            // Dividing by 2 pi turns an index in radians into whole cycles.
            offset = index * modulator.Next(hertz * fmRatio_, sampleRate) / (2 * std::numbers::pi_v<float>);
        }
        float sample = carrier.Next(hertz, sampleRate, width_, offset);
        if (filtered_) {
            // Unlike the pitch, this runs through the release too: from 1000 to 4000, it is 2000
            // at half the full length.
            const float cutoff = cutoff_ * std::pow(cutoffEnd_ / cutoff_, std::min(t / length, 1.0f));
            sample = filter.Process(sample, cutoff, sampleRate);
        }
        out[i] += sample * envelope_.At(t, hold_) * volume_ * gain;
    }
}
