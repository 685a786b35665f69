#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

/// Sound as 16-bit samples, interleaved when there are two channels. Shared by `std::shared_ptr`; the device takes
/// its own copy the first time one is played. Only one-channel clips sound from a place in the world.
class AudioClip {
public:
    static constexpr int kDefaultRate = 48000;

    AudioClip(std::string name, std::vector<int16_t> samples, int channels = 1, int sampleRate = kDefaultRate);
    /// Samples in [-1, 1], rounded to the nearest step; beyond that they are clamped.
    static std::shared_ptr<const AudioClip> FromFloats(std::string name, std::span<const float> samples,
                                                       int channels = 1, int sampleRate = kDefaultRate);

    const std::string& Name() const { return name_; }
    const std::vector<int16_t>& Samples() const { return samples_; }
    int Channels() const { return channels_; }
    int SampleRate() const { return sampleRate_; }
    /// Samples per channel.
    int Frames() const { return static_cast<int>(samples_.size()) / channels_; }
    /// In seconds.
    double Length() const { return static_cast<double>(Frames()) / sampleRate_; }

    /// The largest magnitude of any sample, where 1 is full scale.
    float Peak() const;

private:
    std::string name_;
    std::vector<int16_t> samples_;
    int channels_;
    int sampleRate_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

/// One sample in [-1, 1] as 16 bits, the same on every machine.
int16_t ToPcm16(float sample);
