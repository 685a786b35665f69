#pragma once

// Private to the audio folder.

#include <AL/al.h>
#include <AL/alc.h>

#include <map>
#include <memory>
#include <span>
#include <vector>

#include "engine/audio/AudioWorld.h"

/// The OpenAL side of the mix. It follows the voices that the engine keeps and plays them; it decides nothing.
class AudioDevice {
public:
    static constexpr int kRate = 48000;
    static constexpr int kChannels = 2;
    /// Longer than the fade the mixer gives a voice that stops.
    static constexpr int kFadeFrames = 4096;

    /// The system's sound output, or null when there is none.
    static std::unique_ptr<AudioDevice> OpenPlayback();
    /// A mix that plays only when rendered, sample for sample the same each time; null when unavailable.
    static std::unique_ptr<AudioDevice> OpenLoopback();

    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice();

    bool IsLoopback() const { return loopback_; }

    /// Brings the device's sources in line with this frame's voices. While `held`, all of them wait.
    void Send(std::span<const VoiceMix> voices, bool held);
    /// Stops every source; the next Send starts each voice again at its own position.
    void StopAll();
    /// Appends the next `frames` of a loopback mix, two channels interleaved.
    void Render(int frames, std::vector<int16_t>& into);

private:
    /// The mixer stops or pauses a source dead, mid-wave, which clicks; a change of gain it glides over. So a
    /// source is turned down a frame before it stops or pauses, and comes back in at nothing a frame before its gain.
    enum class Phase { Unstarted, Sounding, Quieting, Paused, Rising };
    struct Playing {
        ALuint source;
        AudioClipPtr clip;
        Phase phase;
    };
    struct Buffer {
        std::weak_ptr<const AudioClip> clip;
        ALuint buffer;
    };

    AudioDevice(ALCdevice* device, bool loopback);
    bool Begin(const ALCint* attributes);
    ALuint BufferOf(const AudioClipPtr& clip);
    void ForgetGoneClips();
    /// Stops the sources turned down to leave and keeps them for the next voices.
    void ReleaseLeaving();

    ALCdevice* device_;
    ALCcontext* context_ = nullptr;
    bool loopback_;
    void(ALC_APIENTRY* render_)(ALCdevice*, ALCvoid*, ALCsizei) = nullptr;
    void(AL_APIENTRY* deferUpdates_)() = nullptr;
    void(AL_APIENTRY* processUpdates_)() = nullptr;

    std::map<uint32_t, Playing> playing_;
    std::vector<ALuint> spare_;
    /// Turned down last frame, to be stopped now, with the clips they still hold.
    std::vector<Playing> leaving_;
    int made_ = 0;
    std::map<const AudioClip*, Buffer> buffers_;
    std::vector<float> mix_;
};
