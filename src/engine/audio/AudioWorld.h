#pragma once

// Private to the audio folder.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/base/Ref.h"
#include "engine/math/Math.h"

class AudioDevice;
class AudioListener;
class AudioSource;

/// One clip sounding: a source's own clip, one of its one-shots, or a clip played at a point.
/// The engine keeps time for it, so the game hears the same whether or not a device plays along.
struct Voice {
    uint32_t id = 0;
    AudioClipPtr clip;
    /// None for a clip played at a point; a voice whose source is gone ends.
    Ref<AudioSource> source;
    bool oneShot = false;
    /// Of a one-shot, times the source's volume; of a clip at a point, the whole of it.
    float volume = 1;
    /// For a clip at a point.
    Vec3 point;
    Ref<AudioMixerGroup> output;
    /// Seconds into the clip.
    double position = 0;
    bool paused = false;
};

/// What the device is told about a voice this frame.
struct VoiceMix {
    uint32_t id;
    const AudioClipPtr* clip;
    double position;
    float gain;
    float pitch;
    bool loop;
    bool paused;
    /// Relative to the listener, in the device's right-handed axes.
    Vec3 direction;
};

/// The run's sound: mixers, sources, voices and the device. Belongs to the run.
struct AudioWorld {
    std::vector<std::unique_ptr<AudioMixer>> mixers;
    std::vector<Ref<AudioSource>> sources;
    std::vector<Ref<AudioListener>> listeners;
    std::vector<Voice> voices;
    uint32_t nextVoice = 1;

    std::unique_ptr<AudioDevice> device;
    /// Mix frames that the loopback device owes the frames already stepped.
    double owedFrames = 0;
    bool recording = false;
    std::vector<int16_t> recorded;
    /// The master bus's own turn-down, 1 when the voices together stay under the ceiling.
    float busGain = 1;
    /// The voices summed over the moments ahead, kept from frame to frame.
    std::vector<float> busSum;

    AudioWorld();
    ~AudioWorld();

    static AudioWorld& Get();

    Voice& AddVoice(AudioClipPtr clip);
    Voice* FindVoice(uint32_t id);
    void EndVoice(uint32_t id);
    void EndVoicesOf(const AudioSource& source);

    /// The most the whole mix may reach: a little under full scale, where the device's own limiter would squash it.
    static constexpr float kBusCeiling = 0.88f;

    void StepFades(float delta);
    void SendToDevice(bool held);
    void AdvanceVoices(double seconds);
};
