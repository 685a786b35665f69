/*
 * Builds a mixer's tree of groups and lets named parameters reach their volumes. The master is
 * made first and later groups are only appended, so it stays at the front, where `Master` looks
 * for it.
 */
#include "engine/audio/AudioMixer.h"

#include <stdexcept>

#include "engine/audio/AudioWorld.h"

AudioMixer& AudioMixer::Create(std::string name, Ref<AudioMixerGroup> into) {
    AudioWorld& world = AudioWorld::Get();
    AudioMixer& mixer = *world.mixers.emplace_back(new AudioMixer(name));
    mixer.groups_.emplace_back(new AudioMixerGroup("Master", mixer, into));
    return mixer;
}

AudioMixerGroup& AudioMixer::AddGroup(std::string name, Ref<AudioMixerGroup> parent) {
    // Only the master may feed a group of another mixer, through `Create`.
    if (parent && &parent->Mixer() != this) throw std::invalid_argument("A group's parent must be in its mixer");
    return *groups_.emplace_back(new AudioMixerGroup(std::move(name), *this, parent ? parent : Master()));
}

void AudioMixer::ExposeVolume(std::string parameter, AudioMixerGroup& group) {
    if (&group.Mixer() != this) throw std::invalid_argument("A mixer exposes only its own groups");
    // Exposing a name again points it at the new group.
    exposed_[std::move(parameter)] = group;
}

bool AudioMixer::SetFloat(std::string_view parameter, float value) {
    const auto found = exposed_.find(parameter);
    if (found == exposed_.end()) return false;
    // Goes through `SetVolume`, so the value is clamped and a running fade of the group ends.
    found->second->SetVolume(value);
    return true;
}

// An unknown name leaves `value` untouched; during a fade it gets the volume reached so far.
bool AudioMixer::GetFloat(std::string_view parameter, float& value) const {
    const auto found = exposed_.find(parameter);
    if (found == exposed_.end()) return false;
    value = found->second->Volume();
    return true;
}
