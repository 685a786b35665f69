#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioMixerGroup.h"

/// A set of groups under one master, with named parameters that reach their volumes. Belongs to the run.
class AudioMixer final : public Tracked {
public:
    /// A mixer whose master feeds `into`, or goes straight to the output when that is none.
    static AudioMixer& Create(std::string name, Ref<AudioMixerGroup> into = {});

    const std::string& Name() const { return name_; }
    AudioMixerGroup& Master() const { return *groups_.front(); }
    /// Under `parent`, or under the master when that is none.
    AudioMixerGroup& AddGroup(std::string name, Ref<AudioMixerGroup> parent = {});

    /// Lets `SetFloat` and `GetFloat` reach the group's volume, in decibels, by `parameter`.
    void ExposeVolume(std::string parameter, AudioMixerGroup& group);
    /// False, and nothing changes, when no parameter has that name.
    bool SetFloat(std::string_view parameter, float value);
    bool GetFloat(std::string_view parameter, float& value) const;

private:
    friend struct AudioWorld;

    explicit AudioMixer(std::string name) : name_(std::move(name)) {}

    std::string name_;
    std::vector<std::unique_ptr<AudioMixerGroup>> groups_;
    std::map<std::string, Ref<AudioMixerGroup>, std::less<>> exposed_;
};
