#include "engine/audio/AudioDevice.h"

#include <AL/alext.h>
#include <AL/efx.h>

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"

namespace {

/// OpenAL Soft mixes 256 mono sources at most; some are left for whatever else shares the device.
constexpr int kMaxSources = 128;

const ALCint* Attributes(bool loopback) {
    // No head-related filtering: it would make the loopback mix depend on the machine's settings. No effect sends
    // either, since nothing is sent to an effect: each of the device's voices would keep their filters all the same.
    static const ALCint playback[] = {
        ALC_HRTF_SOFT, ALC_FALSE, ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_MAX_AUXILIARY_SENDS, 0, 0};
    static const ALCint rendered[] = {ALC_FORMAT_CHANNELS_SOFT,
                                      ALC_STEREO_SOFT,
                                      ALC_FORMAT_TYPE_SOFT,
                                      ALC_FLOAT_SOFT,
                                      ALC_FREQUENCY,
                                      AudioDevice::kRate,
                                      ALC_HRTF_SOFT,
                                      ALC_FALSE,
                                      ALC_OUTPUT_LIMITER_SOFT,
                                      ALC_TRUE,
                                      ALC_MAX_AUXILIARY_SENDS,
                                      0,
                                      0};
    return loopback ? rendered : playback;
}

template <class Function>
Function Extension(ALCdevice* device, const char* name) {
    return reinterpret_cast<Function>(alcGetProcAddress(device, name));
}

template <class Function>
Function Extension(const char* name) {
    return reinterpret_cast<Function>(alGetProcAddress(name));
}

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::OpenPlayback() {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) return nullptr;
    std::unique_ptr<AudioDevice> opened(new AudioDevice(device, false));
    return opened->Begin(Attributes(false)) ? std::move(opened) : nullptr;
}

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback() {
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) return nullptr;
    const auto open = Extension<LPALCLOOPBACKOPENDEVICESOFT>(nullptr, "alcLoopbackOpenDeviceSOFT");
    ALCdevice* device = open ? open(nullptr) : nullptr;
    if (!device) return nullptr;
    std::unique_ptr<AudioDevice> opened(new AudioDevice(device, true));
    opened->render_ = Extension<LPALCRENDERSAMPLESSOFT>(device, "alcRenderSamplesSOFT");
    return opened->render_ && opened->Begin(Attributes(true)) ? std::move(opened) : nullptr;
}

AudioDevice::AudioDevice(ALCdevice* device, bool loopback) : device_(device), loopback_(loopback) {}

bool AudioDevice::Begin(const ALCint* attributes) {
    context_ = alcCreateContext(device_, attributes);
    if (!context_ || !alcMakeContextCurrent(context_)) return false;
    // The engine works out distance and direction itself, so the listener stays at the origin.
    alDistanceModel(AL_NONE);
    if (alIsExtensionPresent("AL_SOFT_deferred_updates")) {
        deferUpdates_ = Extension<LPALDEFERUPDATESSOFT>("alDeferUpdatesSOFT");
        processUpdates_ = Extension<LPALPROCESSUPDATESSOFT>("alProcessUpdatesSOFT");
    }
    Log::Info("Audio: {0}", loopback_ ? "rendered mix" : alcGetString(device_, ALC_DEVICE_SPECIFIER));
    return true;
}

AudioDevice::~AudioDevice() {
    if (context_) {
        alcMakeContextCurrent(context_);
        for (const auto& [id, playing] : playing_) spare_.push_back(playing.source);
        for (const Playing& left : leaving_) spare_.push_back(left.source);
        for (ALuint source : spare_) {
            alSourceStop(source);
            alDeleteSources(1, &source);
        }
        for (const auto& [clip, buffer] : buffers_) alDeleteBuffers(1, &buffer.buffer);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
    }
    alcCloseDevice(device_);
}

void AudioDevice::Send(std::span<const VoiceMix> voices, bool held) {
    alcMakeContextCurrent(context_);
    // The whole frame's changes land together, between two mixes.
    if (deferUpdates_) deferUpdates_();

    // Turned down a frame ago, they are silent now.
    ReleaseLeaving();
    for (auto it = playing_.begin(); it != playing_.end();) {
        const bool kept =
            std::any_of(voices.begin(), voices.end(), [&](const VoiceMix& voice) { return voice.id == it->first; });
        if (kept) {
            ++it;
            continue;
        }
        alSourcef(it->second.source, AL_GAIN, 0);
        leaving_.push_back(std::move(it->second));
        it = playing_.erase(it);
    }
    ForgetGoneClips();

    for (const VoiceMix& voice : voices) {
        auto found = playing_.find(voice.id);
        if (found == playing_.end()) {
            if (spare_.empty() && made_ < kMaxSources) {
                ALuint source = 0;
                alGenSources(1, &source);
                if (alGetError() == AL_NO_ERROR) {
                    spare_.push_back(source);
                    ++made_;
                }
            }
            // With every source taken, this voice keeps its time in silence.
            if (spare_.empty()) continue;
            const ALuint source = spare_.back();
            spare_.pop_back();
            alSourcei(source, AL_BUFFER, static_cast<ALint>(BufferOf(*voice.clip)));
            alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
            alSourcef(source, AL_MAX_GAIN, 10);
            alSourcef(source, AL_SEC_OFFSET, static_cast<float>(voice.position));
            found = playing_.emplace(voice.id, Playing{source, *voice.clip, Phase::Unstarted}).first;
        }
        Playing& playing = found->second;
        const ALuint source = playing.source;
        const bool wait = held || voice.paused;
        float gain = voice.gain;
        switch (playing.phase) {
            case Phase::Unstarted:
                // A new voice starts at its clip's own start, which is silent, or waits unheard.
                if (!wait) {
                    alSourcePlay(source);
                    playing.phase = Phase::Sounding;
                }
                break;
            case Phase::Sounding:
            case Phase::Rising:
                if (wait) {
                    gain = 0;
                    playing.phase = Phase::Quieting;
                } else {
                    playing.phase = Phase::Sounding;
                }
                break;
            case Phase::Quieting:
                if (wait) {
                    alSourcePause(source);
                    playing.phase = Phase::Paused;
                } else {
                    playing.phase = Phase::Sounding;
                }
                break;
            case Phase::Paused:
                if (!wait) {
                    // A source that ran out a little ahead of the engine's clock is left alone rather than started
                    // again from its clip's start.
                    ALint state = AL_STOPPED;
                    alGetSourcei(source, AL_SOURCE_STATE, &state);
                    gain = 0;
                    if (state == AL_PAUSED) alSourcePlay(source);
                    playing.phase = Phase::Rising;
                }
                break;
        }
        alSourcef(source, AL_GAIN, playing.phase == Phase::Paused ? 0 : gain);
        alSourcef(source, AL_PITCH, voice.pitch);
        alSourcei(source, AL_LOOPING, voice.loop ? AL_TRUE : AL_FALSE);
        alSource3f(source, AL_POSITION, voice.direction.x, voice.direction.y, voice.direction.z);
    }

    if (processUpdates_) processUpdates_();
}

void AudioDevice::ReleaseLeaving() {
    for (const Playing& left : leaving_) {
        alSourceStop(left.source);
        alSourcei(left.source, AL_BUFFER, 0);
        spare_.push_back(left.source);
    }
    leaving_.clear();
}

void AudioDevice::StopAll() {
    alcMakeContextCurrent(context_);
    for (const auto& [id, playing] : playing_) leaving_.push_back(playing);
    playing_.clear();
    ReleaseLeaving();
    // A stopped voice fades out from the gain it was last mixed at, which for an unrendered mix may be long gone:
    // that fade is mixed away here, unheard, so that nothing of it reaches what is rendered next.
    if (loopback_ && render_) {
        mix_.resize(static_cast<size_t>(kFadeFrames) * kChannels);
        render_(device_, mix_.data(), kFadeFrames);
    }
}

void AudioDevice::Render(int frames, std::vector<int16_t>& into) {
    if (!loopback_ || frames <= 0) return;
    mix_.resize(static_cast<size_t>(frames) * kChannels);
    render_(device_, mix_.data(), frames);
    // Grown by the vector's own steps: reserving just this frame's more would copy a long recording every frame.
    const size_t at = into.size();
    into.resize(at + mix_.size());
    for (size_t i = 0; i < mix_.size(); ++i) into[at + i] = ToPcm16(mix_[i]);
}

ALuint AudioDevice::BufferOf(const AudioClipPtr& clip) {
    Buffer& entry = buffers_[clip.get()];
    if (!entry.clip.expired() && entry.buffer) return entry.buffer;
    if (!entry.buffer) alGenBuffers(1, &entry.buffer);
    entry.clip = clip;
    const std::vector<int16_t>& samples = clip->Samples();
    alBufferData(entry.buffer, clip->Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(int16_t)), clip->SampleRate());
    return entry.buffer;
}

void AudioDevice::ForgetGoneClips() {
    // A clip that is gone is played by no voice, so no source holds its buffer any longer.
    for (auto it = buffers_.begin(); it != buffers_.end();) {
        if (!it->second.clip.expired()) {
            ++it;
            continue;
        }
        alDeleteBuffers(1, &it->second.buffer);
        it = buffers_.erase(it);
    }
}
