/*
 * Turns text patterns into lines of hits on a step grid, then mixes them into samples. Adding a
 * track or drum parses it at once; the rendering calls then repeat every line to fill the whole
 * bars, add each hit at its time, and soften and limit the sum. Loops fold the ringing tail back
 * onto their start, while clips keep it and fade at the edges.
 */
#include "engine/audio/synth/Song.h"

#include <cmath>
#include <stdexcept>

#include "engine/audio/synth/Limiter.h"
#include "engine/audio/synth/Note.h"

namespace {

/// Notes end a little before the next step, so that repeated ones are heard apart.
constexpr float kLegato = 0.92f;

std::vector<std::string_view> Tokens(std::string_view text) {
    std::vector<std::string_view> tokens;
    size_t at = 0;
    while (at < text.size()) {
        const size_t start = text.find_first_not_of(" \t\n", at);
        if (start == std::string_view::npos) break;
        const size_t end = std::min(text.find_first_of(" \t\n", start), text.size());
        if (text.substr(start, end - start) != "|") tokens.push_back(text.substr(start, end - start));
        at = end;
    }
    return tokens;
}

}  // namespace

Song::Song(float bpm, int beatsPerBar, int stepsPerBeat)
    : bpm_(bpm), beatsPerBar_(beatsPerBar), stepsPerBeat_(stepsPerBeat) {
    // Written as a negation so that a NaN tempo is refused too.
    if (!(bpm > 0) || beatsPerBar < 1 || stepsPerBeat < 1) throw std::invalid_argument("A song needs a tempo");
}

// A note's length is known only when the next note, a rest or the end arrives, so the chord being
// held is kept until then and added by `finish`. The line is stored last, so a bad token throws
// before the song has changed.
Song& Song::Track(Tone instrument, std::string_view notes, float volume) {
    const std::vector<std::string_view> tokens = Tokens(notes);
    Line line{{}, static_cast<int>(tokens.size())};
    std::vector<float> chord;
    int startedAt = 0;
    const auto finish = [&](int endStep) {
        // Dividing by the root of the note count keeps chords about as loud as single notes: four
        // notes play at half the volume each.
        const float gain = volume / std::sqrt(static_cast<float>(std::max<size_t>(chord.size(), 1)));
        for (float hertz : chord) {
            // At 120 beats a minute and two steps a beat, a step is 0.25 s, so "E5 -" is held for
            // 2 * 0.25 * 0.92 = 0.46 s.
            const float held = (endStep - startedAt) * StepSeconds() * kLegato;
            line.hits.push_back({Sound().Add(Tone(instrument).Pitch(hertz).Hold(held)), startedAt, gain});
        }
        chord.clear();
    };
    for (int step = 0; step < line.steps; ++step) {
        const std::string_view token = tokens[step];
        if (token == "-") {
            // The chord is empty at the first step and after a rest, so a hold there is an error.
            if (chord.empty()) throw std::invalid_argument("\"-\" holds no note at step " + std::to_string(step));
            continue;
        }
        finish(step);
        if (token == ".") continue;
        startedAt = step;
        // With `<=`, a trailing "+" still yields an empty last name, which `Hertz` rejects.
        for (size_t at = 0; at <= token.size();) {
            const size_t plus = std::min(token.find('+', at), token.size());
            chord.push_back(Note::Hertz(token.substr(at, plus - at)));
            at = plus + 1;
        }
    }
    // Whatever still sounds is held to the end of the line.
    finish(line.steps);
    lines_.push_back(std::move(line));
    return *this;
}

Song& Song::Drum(Sound drum, std::string_view pattern, float volume) {
    Line line{{}, 0};
    for (char c : pattern) {
        if (c == '|' || c == ' ') continue;
        // Any other character that reaches this point counts as a rest and still takes its step.
        if (c == 'x' || c == 'X') line.hits.push_back({drum, line.steps, c == 'X' ? volume * 1.4f : volume});
        ++line.steps;
    }
    lines_.push_back(std::move(line));
    return *this;
}

int Song::Bars() const {
    const int stepsPerBar = beatsPerBar_ * stepsPerBeat_;
    int bars = 1;
    // Rounds up to whole bars: 9 steps at 8 a bar make 2 bars.
    for (const Line& line : lines_) bars = std::max(bars, (line.steps + stepsPerBar - 1) / stepsPerBar);
    return bars;
}

std::vector<Song::Hit> Song::Arrange() const {
    const int steps = Bars() * beatsPerBar_ * stepsPerBeat_;
    std::vector<Hit> hits;
    for (const Line& line : lines_) {
        // An empty line would never move `from` forward, and the loop below would not end.
        if (line.steps == 0) continue;
        for (int from = 0; from < steps; from += line.steps) {
            for (const Hit& hit : line.hits) {
                // The last repeat is cut at the song's end: a 6-step line in an 8-step song plays
                // again from step 6, with only its first two steps.
                if (from + hit.step < steps) hits.push_back({hit.sound, from + hit.step, hit.gain});
            }
        }
    }
    return hits;
}

std::vector<float> Song::Render(int sampleRate, bool looped) const {
    const std::vector<Hit> hits = Arrange();
    const size_t length = static_cast<size_t>(std::lround(Length() * sampleRate));
    size_t end = length;
    // The buffer grows to hold the hit that rings longest, which need not be the last one.
    for (const Hit& hit : hits) {
        const float rings = hit.step * StepSeconds() + hit.sound.Length();
        end = std::max(end, static_cast<size_t>(std::ceil(rings * sampleRate)));
    }
    std::vector<float> samples(end);
    for (const Hit& hit : hits) {
        const size_t start = static_cast<size_t>(std::lround(hit.step * StepSeconds() * sampleRate));
        hit.sound.AddTo(std::span(samples).subspan(start), sampleRate, hit.gain);
    }
    if (!looped) return samples;
    // What rings past the end sounds again from the start, as it would when the loop comes round.
    std::vector<float> ring(length);
    // The modulo also handles a tail longer than the loop, which wraps round more than once.
    for (size_t i = 0; i < samples.size(); ++i) ring[i % length] += samples[i];
    return ring;
}

AudioClipPtr Song::ToLoop(std::string name, int sampleRate) const {
    std::vector<float> samples = Render(sampleRate, true);
    // Softening comes before limiting, since a filter can overshoot and lift peaks back above the
    // ceiling. Neither loop nor seam gets an edge fade, which would be heard as a dip at every
    // turn.
    Limiter::Soften(samples, sampleRate, true);
    Limiter::Limit(samples, sampleRate, true);
    return AudioClip::FromFloats(std::move(name), samples, 1, sampleRate);
}

AudioClipPtr Song::ToClip(std::string name, int sampleRate) const {
    std::vector<float> samples = Render(sampleRate, false);
    Limiter::Soften(samples, sampleRate, false);
    Limiter::Limit(samples, sampleRate, false);
    // Fading only lowers samples, so the ceiling still holds afterwards.
    Limiter::FadeEdges(samples, sampleRate);
    return AudioClip::FromFloats(std::move(name), samples, 1, sampleRate);
}
