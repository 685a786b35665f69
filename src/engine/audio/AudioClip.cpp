/*
 * Builds clips whose channel count and sample rate are checked once, on construction, so that
 * `Frames` and `Length` can divide by them unasked.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

AudioClip::AudioClip(std::string name, std::vector<int16_t> samples, int channels, int sampleRate)
    : name_(std::move(name)), samples_(std::move(samples)), channels_(channels), sampleRate_(sampleRate) {
    if (channels_ != 1 && channels_ != 2) throw std::invalid_argument("An audio clip has one channel or two");
    if (sampleRate_ <= 0) throw std::invalid_argument("An audio clip needs a positive sample rate");
    if (samples_.size() % channels_ != 0) throw std::invalid_argument("A stereo clip needs whole frames");
}

AudioClipPtr AudioClip::FromFloats(std::string name, std::span<const float> samples, int channels, int sampleRate) {
    std::vector<int16_t> pcm(samples.size());
    std::transform(samples.begin(), samples.end(), pcm.begin(), ToPcm16);
    return std::make_shared<const AudioClip>(std::move(name), std::move(pcm), channels, sampleRate);
}

// An empty clip gives 0. A sample of -32768 gives 32768 / 32767, a little over 1, though `ToPcm16`
// itself goes no lower than -32767.
float AudioClip::Peak() const {
    int peak = 0;
    for (int16_t sample : samples_) peak = std::max(peak, std::abs(static_cast<int>(sample)));
    return static_cast<float>(peak) / 32767;
}

int16_t ToPcm16(float sample) {
    // NaN becomes silence rather than whatever the conversion makes of it.
    if (!(sample == sample)) return 0;
    // Clamped before scaling, so that the rounded result fits 16 bits: 2.0 becomes 32767, and -0.5
    // becomes -16383.5, which rounds away from zero to -16384.
    return static_cast<int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767));
}
