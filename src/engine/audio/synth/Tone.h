#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "engine/audio/synth/Envelope.h"
#include "engine/audio/synth/Filter.h"
#include "engine/audio/synth/Oscillator.h"

/// One note of one wave, shaped: its pitch may sweep, wobble or be modulated, its level follows an envelope and a
/// filter may colour it. Set it up in a line:
///
///     Tone(Wave::Square, Note::Hertz("E6")).Duty(0.25f).Hold(0.08f).Release(0.2f)
class Tone {
public:
    explicit Tone(Wave wave, float hertz = 440) : wave_(wave), hertz_(hertz) {}

    Tone& Pitch(float hertz);
    Tone& Note(std::string_view name);
    /// Glides to `hertz` over the held time, evenly in pitch. A new `Pitch` keeps the interval.
    Tone& SweepTo(float hertz);
    /// Glides by that many semitones instead.
    Tone& Sweep(float semitones);
    /// A pitch wobble `cents` deep, `hertz` times a second.
    Tone& Vibrato(float hertz, float cents);
    /// Frequency modulation by a sine at `ratio` times the pitch; `index` is how far it pushes, and it dies away
    /// over `decay` seconds when that is above 0.
    Tone& Fm(float ratio, float index, float decay = 0);
    /// Of a square: the high part of a cycle; 0.5 is square, less thinner.
    Tone& Duty(float width);

    Tone& Shape(Envelope envelope);
    Tone& Attack(float seconds);
    Tone& Decay(float seconds, float sustain);
    /// How long the note is held before it is let go.
    Tone& Hold(float seconds);
    Tone& Release(float seconds);
    /// From 0 to 1 and beyond; layers add up, and the limiter takes care of the peaks.
    Tone& Volume(float gain);

    Tone& LowPass(float cutoff, float resonance = 0.707f);
    Tone& HighPass(float cutoff, float resonance = 0.707f);
    /// Moves the filter's cutoff to this over the whole note, evenly in pitch.
    Tone& FilterTo(float cutoff);
    /// Another seed gives other noise.
    Tone& Seed(uint64_t seed);

    float Hertz() const { return hertz_; }
    float Held() const { return hold_; }
    /// Held time and release.
    float Length() const;

    /// Adds the note to `out`, its first sample at `out[0]`; what would fall past the end is left out.
    void AddTo(std::span<float> out, int sampleRate, float gain = 1) const;

private:
    Wave wave_;
    float hertz_;
    float sweep_ = 1;
    float vibratoHertz_ = 0, vibratoCents_ = 0;
    float fmRatio_ = 0, fmIndex_ = 0, fmDecay_ = 0;
    float width_ = 0.5f;
    Envelope envelope_;
    float hold_ = 0.2f;
    float volume_ = 0.5f;
    bool filtered_ = false;
    Filter::Kind filterKind_ = Filter::Kind::LowPass;
    float cutoff_ = 0, cutoffEnd_ = 0, resonance_ = 0.707f;
    uint64_t seed_ = 1;
};
