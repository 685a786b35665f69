#include "engine/audio/AudioWorld.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/RunStatic.h"

namespace {

RunStatic<AudioWorld> world;

/// Gain by distance, 1 at `minDistance` and nearer.
float RollOffGain(const AudioSource& source, float distance) {
    const float near = std::max(source.minDistance, 0.01f);
    const float far = std::max(source.maxDistance, near);
    if (source.rollOff == RollOff::Linear) {
        return far == near ? (distance <= near ? 1.0f : 0.0f) : std::clamp((far - distance) / (far - near), 0.0f, 1.0f);
    }
    return near / std::clamp(distance, near, far);
}

/// A clip played at a point sounds at its full level this near, in units: about where a camera that follows someone
/// stands from them, so that what happens to the one followed is heard as loud as a flat effect.
constexpr float kPointMinDistance = 8;
constexpr float kPointMaxDistance = 500;
/// Frame times summed up fall short of a clip's length by a rounding error, in seconds.
constexpr double kEndSlack = 1e-9;

/// Its source was destroyed.
bool IsOrphaned(const Voice& voice) {
    return voice.source.Life().slot != 0 && !voice.source;
}

struct Hearing {
    Vec3 position;
    Quat rotation;
};

Hearing FindListener(std::vector<Ref<AudioListener>>& listeners) {
    std::erase_if(listeners, [](const Ref<AudioListener>& listener) { return !listener; });
    for (const Ref<AudioListener>& listener : listeners) {
        if (listener->IsActiveAndEnabled()) return {listener->Object().Position(), listener->Object().Rotation()};
    }
    return {};
}

/// Where the device should place a voice heard from `offset`, and how much distance takes away.
void Place(const Hearing& listener, Vec3 offset, float blend, float rollOff, VoiceMix& mix) {
    const Vec3 local = glm::conjugate(listener.rotation) * offset;
    const float distance = glm::length(local);
    const Vec3 heard = distance > 1e-4f ? local / distance : kForward;
    // Partly flat sounds lean towards straight ahead, which the device plays in the middle.
    Vec3 lean = glm::mix(kForward, heard, blend);
    lean = glm::length(lean) > 1e-4f ? glm::normalize(lean) : kForward;
    mix.direction = {lean.x, lean.y, -lean.z};
    mix.gain *= glm::mix(1.0f, rollOff, blend);
}

/// How far ahead the bus looks for the voices' peaks: two frames, so that its turn-down is in place before a burst.
constexpr double kBusLookAhead = 2.0 / 60;
/// The share of the way back up to full level that the bus makes each frame: most of it in about a third of a
/// second, slowly enough not to be heard pumping.
constexpr float kBusRecovery = 0.05f;

/// The loudest the voices make together over the next moments, summed sample by sample as they will be played.
/// Voices in the middle reach each channel turned down by the device's panning, so this errs on the safe side.
float UpcomingPeak(std::span<const VoiceMix> mixes, std::vector<float>& sum) {
    if (mixes.empty()) return 0;
    const int frames = static_cast<int>(kBusLookAhead * Audio::kMixRate);
    sum.assign(static_cast<size_t>(frames), 0.0f);
    for (const VoiceMix& mix : mixes) {
        const AudioClip& clip = **mix.clip;
        if (mix.paused || mix.gain <= 0 || clip.Frames() == 0) continue;
        const std::vector<int16_t>& samples = clip.Samples();
        const int channels = clip.Channels();
        const double step = static_cast<double>(clip.SampleRate()) / Audio::kMixRate * mix.pitch;
        const double start = mix.position * clip.SampleRate();
        const float scale = mix.gain / 32767.0f / static_cast<float>(channels);
        for (int t = 0; t < frames; ++t) {
            int64_t at = static_cast<int64_t>(start + t * step);
            if (at >= clip.Frames()) {
                if (!mix.loop) break;
                at %= clip.Frames();
            }
            int value = 0;
            for (int c = 0; c < channels; ++c) value += samples[static_cast<size_t>(at * channels + c)];
            sum[static_cast<size_t>(t)] += value * scale;
        }
    }
    float peak = 0;
    for (float value : sum) peak = std::max(peak, std::abs(value));
    return peak;
}

}  // namespace

AudioWorld::AudioWorld() = default;
AudioWorld::~AudioWorld() = default;

AudioWorld& AudioWorld::Get() {
    return *world;
}

Voice& AudioWorld::AddVoice(AudioClipPtr clip) {
    Voice& voice = voices.emplace_back();
    voice.id = nextVoice++;
    voice.clip = std::move(clip);
    return voice;
}

Voice* AudioWorld::FindVoice(uint32_t id) {
    const auto found = std::find_if(voices.begin(), voices.end(), [id](const Voice& voice) { return voice.id == id; });
    return found == voices.end() ? nullptr : &*found;
}

void AudioWorld::EndVoice(uint32_t id) {
    std::erase_if(voices, [id](const Voice& voice) { return voice.id == id; });
}

void AudioWorld::EndVoicesOf(const AudioSource& source) {
    std::erase_if(voices, [&](const Voice& voice) { return voice.source.Get() == &source; });
}

void AudioWorld::StepFades(float delta) {
    for (const auto& mixer : mixers) {
        for (const auto& group : mixer->groups_) group->StepFade(delta);
    }
    std::erase_if(sources, [](const Ref<AudioSource>& source) { return !source; });
    // A fade may stop its source, which ends voices but leaves the list of sources alone.
    for (const Ref<AudioSource>& source : sources) source->StepFade(delta);
}

void AudioWorld::SendToDevice(bool held) {
    std::erase_if(voices, IsOrphaned);
    // A loopback mix that nobody records is never rendered, and no mix is made with no device: the voices keep their
    // time all the same, and a recording starts them again where they stand.
    if (!device || (device->IsLoopback() && !recording)) return;
    std::vector<VoiceMix> mixes;
    mixes.reserve(voices.size());
    const Hearing listener = FindListener(listeners);
    for (Voice& voice : voices) {
        VoiceMix& mix = mixes.emplace_back();
        mix.id = voice.id;
        mix.clip = &voice.clip;
        mix.position = voice.position;
        mix.paused = voice.paused;
        mix.direction = {0, 0, -1};
        if (const AudioSource* source = voice.source.Get()) {
            const AudioMixerGroup* output = source->output.Get();
            mix.gain = source->Volume() * voice.volume * (output ? output->EffectiveGain() : 1.0f);
            mix.pitch = source->Pitch();
            mix.loop = !voice.oneShot && source->loop;
            const Vec3 offset = source->Object().Position() - listener.position;
            Place(listener, offset, source->SpatialBlend(), RollOffGain(*source, glm::length(offset)), mix);
        } else {
            const AudioMixerGroup* output = voice.output.Get();
            mix.gain = voice.volume * (output ? output->EffectiveGain() : 1.0f);
            mix.pitch = 1;
            mix.loop = false;
            const Vec3 offset = voice.point - listener.position;
            const float distance = glm::length(offset);
            Place(listener, offset, 1, kPointMinDistance / std::clamp(distance, kPointMinDistance, kPointMaxDistance),
                  mix);
        }
    }
    // The master bus: turned down at once ahead of a peak that the voices would make together above the ceiling,
    // and back up smoothly once they leave room.
    if (!held) {
        const float peak = UpcomingPeak(mixes, busSum);
        const float wanted = peak > kBusCeiling ? kBusCeiling / peak : 1.0f;
        busGain = wanted < busGain ? wanted : busGain + (wanted - busGain) * kBusRecovery;
    }
    for (VoiceMix& mix : mixes) mix.gain *= busGain;
    if (device) device->Send(mixes, held);
}

void AudioWorld::AdvanceVoices(double seconds) {
    const auto loops = [](const Voice& voice) {
        const AudioSource* source = voice.source.Get();
        return source && !voice.oneShot && source->loop;
    };
    for (Voice& voice : voices) {
        if (voice.paused) continue;
        const AudioSource* source = voice.source.Get();
        voice.position += seconds * (source ? source->Pitch() : 1.0f);
        const double length = voice.clip->Length();
        if (loops(voice) && length > 0) voice.position = std::fmod(voice.position, length);
    }
    // A loop that comes round to within a rounding error of its end plays on.
    std::erase_if(voices, [&loops](const Voice& voice) {
        return IsOrphaned(voice) || (!loops(voice) && voice.position >= voice.clip->Length() - kEndSlack);
    });
}
