#include "engine/audio/synth/Limiter.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/synth/Filter.h"

namespace Limiter {
namespace {

constexpr float kLookAhead = 0.004f;  // seconds
constexpr float kRecovery = 0.12f;    // seconds for most of the level to come back

}  // namespace

void Limit(std::span<float> samples, int sampleRate, bool looped, float ceiling) {
    const int n = static_cast<int>(samples.size());
    if (n == 0) return;
    // A ring is walked three times and the middle lap kept: it sees the peaks that follow its end and starts from
    // the level that the lap before it left.
    const int laps = looped ? 3 : 1;
    const int kept = looped ? 1 : 0;
    const int total = n * laps;
    std::vector<float> gain(total);
    for (int i = 0; i < total; ++i) {
        const float magnitude = std::abs(samples[i % n]);
        gain[i] = magnitude > ceiling ? ceiling / magnitude : 1.0f;
    }
    // Backwards, the level may fall at most this much a sample ahead of a peak.
    const float fall = 1.0f / std::max(1.0f, kLookAhead * sampleRate);
    for (int i = total - 2; i >= 0; --i) gain[i] = std::min(gain[i], gain[i + 1] + fall);
    // Forwards, it comes back up slowly.
    const float rise = 1 - std::exp(-1.0f / (kRecovery * sampleRate));
    float level = 1;
    for (int i = 0; i < total; ++i) {
        level = gain[i] < level ? gain[i] : level + (gain[i] - level) * rise;
        gain[i] = level;
    }
    for (int i = 0; i < n; ++i) {
        samples[i] = std::clamp(samples[i] * gain[i + kept * n], -ceiling, ceiling);
    }
}

void Soften(std::span<float> samples, int sampleRate, bool looped, float cutoff) {
    if (samples.empty()) return;
    // Two two-pole stages tuned as one four-pole Butterworth: flat below the cutoff, steep above it.
    Filter first(Filter::Kind::LowPass, 0.5412f);
    Filter second(Filter::Kind::LowPass, 1.3066f);
    const auto pass = [&](float sample) {
        return second.Process(first.Process(sample, cutoff, sampleRate), cutoff, sampleRate);
    };
    // A ring goes round once to fill the filters with its end, so that its start follows on from there.
    if (looped) {
        for (float sample : samples) pass(sample);
    }
    for (float& sample : samples) sample = pass(sample);
}

float Loudness(std::span<const float> samples, int sampleRate) {
    const size_t window = std::max<size_t>(1, static_cast<size_t>(sampleRate / 20));
    const size_t hop = std::max<size_t>(1, window / 4);
    double loudest = 0;
    for (size_t start = 0; start < samples.size(); start += hop) {
        const size_t end = std::min(samples.size(), start + window);
        double sum = 0;
        for (size_t i = start; i < end; ++i) sum += static_cast<double>(samples[i]) * samples[i];
        // A clip shorter than the window counts as that long, with silence after it.
        loudest = std::max(loudest, sum / window);
        if (end == samples.size()) break;
    }
    return static_cast<float>(std::sqrt(loudest));
}

void FadeEdges(std::span<float> samples, int sampleRate, float fadeIn, float fadeOut) {
    const int n = static_cast<int>(samples.size());
    const int in = std::min(n / 2, static_cast<int>(fadeIn * sampleRate));
    const int out = std::min(n / 2, static_cast<int>(fadeOut * sampleRate));
    for (int i = 0; i < in; ++i) samples[i] *= static_cast<float>(i) / in;
    for (int i = 0; i < out; ++i) samples[n - 1 - i] *= static_cast<float>(i) / out;
}

}  // namespace Limiter
