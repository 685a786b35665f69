#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/synth/Sound.h"

/// A tune on a grid of steps, written as text a track a line:
///
///     Song song(128);
///     song.Track(lead, "E5 - G5 . | C6 - B5 A5 | G5 - E5 . | D5 - - . ");
///     song.Track(bass, "C3 . C3 . | A2 . A2 . | F2 . F2 . | G2 . G2 . ");
///     song.Drum(Drums::Kick(), "x...x...").Drum(Drums::Hat(), "..x...x.");
///     AudioClipPtr loop = song.ToLoop("lobby");
///
/// A track shorter than the song repeats to fill it. As a loop, the notes ringing past the end sound again at its
/// start, so the seam is not heard.
class Song {
public:
    /// `bpm` beats a minute; a bar has `beatsPerBar` beats, a beat `stepsPerBeat` steps.
    explicit Song(float bpm, int beatsPerBar = 4, int stepsPerBeat = 2);

    /// One token a step, between spaces: a note name ("C4", "F#3") or a chord ("C4+E4+G4") starts there, played by
    /// `instrument` at that pitch; "-" holds on the note before; "." rests; "|" marks a bar and takes no step.
    /// Throws `std::invalid_argument` for a token it cannot read.
    Song& Track(Tone instrument, std::string_view notes, float volume = 1);
    /// One character a step: "x" a hit, "X" a louder one, "." a rest; "|" and spaces take no step.
    Song& Drum(Sound drum, std::string_view pattern, float volume = 1);

    int Bars() const;
    float StepSeconds() const { return 60 / bpm_ / stepsPerBeat_; }
    /// Of the whole bars, without what rings on after them.
    float Length() const { return Bars() * beatsPerBar_ * stepsPerBeat_ * StepSeconds(); }

    /// Exactly `Length` long, to play with loop on.
    AudioClipPtr ToLoop(std::string name, int sampleRate = AudioClip::kDefaultRate) const;
    /// Once through, with the last notes ringing out: for a sting.
    AudioClipPtr ToClip(std::string name, int sampleRate = AudioClip::kDefaultRate) const;

private:
    struct Hit {
        Sound sound;
        int step;
        float gain;
    };
    struct Line {
        std::vector<Hit> hits;
        int steps;
    };

    std::vector<Hit> Arrange() const;
    std::vector<float> Render(int sampleRate, bool looped) const;

    float bpm_;
    int beatsPerBar_;
    int stepsPerBeat_;
    std::vector<Line> lines_;
};
