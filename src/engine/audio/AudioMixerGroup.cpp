#include "engine/audio/AudioMixerGroup.h"

#include <algorithm>

#include "engine/audio/Decibels.h"

namespace {

float ClampDecibels(float decibels) {
    // NaN would spread through every gain below the group.
    return decibels == decibels ? std::clamp(decibels, Decibels::kSilent, Decibels::kLoudest) : Decibels::kSilent;
}

}  // namespace

void AudioMixerGroup::SetVolume(float decibels) {
    fade_.running = false;
    volume_ = ClampDecibels(decibels);
}

void AudioMixerGroup::FadeVolume(float decibels, float seconds) {
    fade_.Start(volume_, ClampDecibels(decibels), seconds);
    if (fade_.seconds == 0) StepFade(0);
}

float AudioMixerGroup::EffectiveGain() const {
    float gain = 1;
    // The tree is shallow; a walk up is cheaper than keeping products in step with every change.
    for (const AudioMixerGroup* group = this; group; group = group->parent_.Get()) {
        gain *= Decibels::ToGain(group->volume_);
    }
    return gain;
}

void AudioMixerGroup::StepFade(float delta) {
    if (fade_.running) volume_ = fade_.Advance(delta);
}
