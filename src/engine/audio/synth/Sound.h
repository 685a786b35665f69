#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/synth/Tone.h"

/// A sound effect: tones layered, each from its own moment. A coin pick-up:
///
///     Sound().Add(Tone(Wave::Square).Note("B5").Hold(0.06f))
///            .Then(Tone(Wave::Square).Note("E6").Hold(0.1f).Release(0.25f))
///            .ToClip("coin");
class Sound {
public:
    /// Starts `tone` `at` seconds from the beginning.
    Sound& Add(Tone tone, float at = 0);
    /// Starts `tone` when the last one added is let go, `gap` seconds later.
    Sound& Then(Tone tone, float gap = 0);
    /// All of another sound, from `at` on, `gain` times as loud.
    Sound& Add(const Sound& other, float at = 0, float gain = 1);

    /// Until the last tone has died away, in seconds.
    float Length() const;
    bool IsEmpty() const { return layers_.empty(); }

    /// The bare sum, `gain` times as loud, added into `out` from `out[0]` on.
    void AddTo(std::span<float> out, int sampleRate, float gain = 1) const;
    /// Limited below full scale, faded in and out at its edges.
    AudioClipPtr ToClip(std::string name, int sampleRate = AudioClip::kDefaultRate) const;

private:
    struct Layer {
        Tone tone;
        float at;
        float gain;
    };

    std::vector<Layer> layers_;
};
