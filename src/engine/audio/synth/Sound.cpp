/*
 * Collects tones as layers, each with a start time and a gain, and turns them into samples only
 * when asked. Both Add overloads and Then just append; ToClip sizes a buffer from Length, has
 * AddTo sum the layers into it, then softens, limits and fades it.
 */
#include "engine/audio/synth/Sound.h"

#include <cmath>

#include "engine/audio/synth/Limiter.h"

Sound& Sound::Add(Tone tone, float at) {
    layers_.push_back({tone, std::max(at, 0.0f), 1});
    return *this;
}

Sound& Sound::Then(Tone tone, float gap) {
    // Held() leaves out the release, so the new tone overlaps the last one's tail: after a tone at
    // 0.5 held for 0.1, it starts at 0.6.
    const float at = layers_.empty() ? 0 : layers_.back().at + layers_.back().tone.Held();
    return Add(tone, at + gap);
}

Sound& Sound::Add(const Sound& other, float at, float gain) {
    for (const Layer& layer : other.layers_) layers_.push_back({layer.tone, at + layer.at, layer.gain * gain});
    return *this;
}

float Sound::Length() const {
    float length = 0;
    for (const Layer& layer : layers_) length = std::max(length, layer.at + layer.tone.Length());
    return length;
}

void Sound::AddTo(std::span<float> out, int sampleRate, float gain) const {
    for (const Layer& layer : layers_) {
        const size_t start = static_cast<size_t>(std::lround(layer.at * sampleRate));
        if (start < out.size()) layer.tone.AddTo(out.subspan(start), sampleRate, layer.gain * gain);
    }
}

AudioClipPtr Sound::ToClip(std::string name, int sampleRate) const {
    std::vector<float> samples(static_cast<size_t>(std::ceil(Length() * sampleRate)));
    AddTo(samples, sampleRate);
    Limiter::Soften(samples, sampleRate, false);
    Limiter::Limit(samples, sampleRate, false);
    Limiter::FadeEdges(samples, sampleRate);
    return AudioClip::FromFloats(std::move(name), samples, 1, sampleRate);
}
