#pragma once

#include <string>

#include "engine/audio/AudioFade.h"
#include "engine/base/Ref.h"

class AudioMixer;

/// A node of the mixer tree that sources play into. Its volume, in decibels, multiplies with those of every group
/// above it, once a frame.
class AudioMixerGroup final : public Tracked {
public:
    const std::string& Name() const { return name_; }
    AudioMixer& Mixer() const { return *mixer_; }
    /// The group it feeds, or none for the top of the tree.
    Ref<AudioMixerGroup> Parent() const { return parent_; }

    /// In decibels, as of now.
    float Volume() const { return volume_; }
    /// Clamped to [-80, 20] dB; ends a fade.
    void SetVolume(float decibels);
    /// Moves the volume evenly in decibels over seconds of audio time, which stands still while the game is
    /// suspended.
    void FadeVolume(float decibels, float seconds);
    bool IsFading() const { return fade_.running; }

    /// This group's gain times that of every group above it.
    float EffectiveGain() const;

private:
    friend class AudioMixer;
    friend struct AudioWorld;

    AudioMixerGroup(std::string name, AudioMixer& mixer, Ref<AudioMixerGroup> parent)
        : name_(std::move(name)), mixer_(&mixer), parent_(parent) {}

    void StepFade(float delta);

    std::string name_;
    AudioMixer* mixer_;
    Ref<AudioMixerGroup> parent_;
    float volume_ = 0;
    AudioFade fade_;
};
