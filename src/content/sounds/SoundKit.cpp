#include "content/sounds/SoundKit.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <span>
#include <vector>

#include "engine/audio/synth/Limiter.h"

namespace SoundKit {

AudioClipPtr CachedClip(const std::string& name, const std::function<AudioClipPtr()>& make) {
    // Clips are immutable and shared, so they outlive runs; the table is filled from here on every run.
    static std::map<std::string, AudioClipPtr, std::less<>> made;
    AudioClipPtr& clip = made[name];
    if (!clip) clip = make();
    return clip;
}

void RemoveOffset(std::span<float> samples, int sampleRate) {
    // A one-pole high-pass at 20 Hz: thin pulses and noise leave a drift that would push the mix off centre.
    const float keep = std::exp(-2 * std::numbers::pi_v<float> * 20 / sampleRate);
    float input = 0;
    float output = 0;
    for (float& sample : samples) {
        output = keep * (output + sample - input);
        input = sample;
        sample = output;
    }
}

/// Turns `samples` to `loudness` decibels, though never so far that the limiter must take more than a little off
/// the peaks: a sharp tick stays a little quieter rather than be squashed.
void BringTo(std::span<float> samples, int sampleRate, float loudness) {
    const float now = Limiter::Loudness(samples, sampleRate);
    float peak = 0;
    for (float sample : samples) peak = std::max(peak, std::abs(sample));
    if (now <= 0 || peak <= 0) return;
    constexpr float kMostLimiting = 1.5f;  // about 3.5 dB
    const float gain = std::min(std::pow(10.0f, loudness / 20) / now, Limiter::kCeiling * kMostLimiting / peak);
    for (float& sample : samples) sample *= gain;
}

AudioClipPtr Cached(const std::string& name, const std::function<Sound()>& make, float loudness) {
    return CachedClip(name, [&] {
        const Sound sound = make();
        const int rate = AudioClip::kDefaultRate;
        std::vector<float> samples(static_cast<size_t>(std::ceil(sound.Length() * rate)));
        sound.AddTo(samples, rate);
        RemoveOffset(samples, rate);
        Limiter::Soften(samples, rate, false);
        BringTo(samples, rate, loudness);
        Limiter::Limit(samples, rate, false);
        Limiter::FadeEdges(samples, rate);
        return AudioClip::FromFloats(name, samples, 1, rate);
    });
}

Sound Thud(float hertz, float seconds, float volume) {
    return Sound()
        .Add(Tone(Wave::Sine, hertz)
                 .SweepTo(hertz * 0.4f)
                 .Attack(0.002f)
                 .Hold(seconds * 0.3f)
                 .Decay(seconds * 0.3f, 0.4f)
                 .Release(seconds * 0.7f)
                 .Volume(volume))
        .Add(Tone(Wave::Noise).Attack(0.001f).Hold(0.008f).Release(0.03f).LowPass(hertz * 8).Volume(volume * 0.3f));
}

Sound Puff(float from, float to, float hold, float release, float volume, uint64_t seed) {
    return Sound().Add(Tone(Wave::Noise)
                           .Attack(std::min(0.02f, hold * 0.5f))
                           .Hold(hold)
                           .Decay(hold * 0.5f, 0.6f)
                           .Release(release)
                           .LowPass(from, 1.2f)
                           .FilterTo(to)
                           .Volume(volume)
                           .Seed(seed));
}

Sound Bell(float hertz, float ring, float volume) {
    // The clang of the strike lies above the note; on a high bell it would reach up to a hiss, so it fades out as
    // the bell goes up, and the highest ring almost pure.
    const float clang = 1.4f * std::pow(std::min(1.0f, 1200 / hertz), 2.0f);
    return Sound()
        .Add(Tone(Wave::Sine, hertz)
                 .Fm(3.5f, clang, ring * 0.3f)
                 .Attack(0.001f)
                 .Hold(0.01f)
                 .Release(ring)
                 .Volume(volume))
        .Add(Tone(Wave::Sine, hertz * 2.76f).Attack(0.001f).Hold(0.005f).Release(ring * 0.3f).Volume(volume * 0.25f));
}

Sound Blip(float hertz, float semitones, float seconds, float volume) {
    return Sound().Add(Tone(Wave::Sine, hertz)
                           .Sweep(semitones)
                           .Attack(0.003f)
                           .Hold(seconds * 0.6f)
                           .Release(seconds * 0.4f)
                           .Volume(volume));
}

Sound Voice(float hertz, float semitones, float seconds, float bright, float volume) {
    // The ringing filter makes a voice peak well above its level; this keeps it clear of the limiter.
    volume *= 0.6f;
    return Sound()
        .Add(Tone(Wave::Saw, hertz)
                 .Sweep(semitones)
                 .Vibrato(6, 25)
                 .Attack(0.015f)
                 .Hold(seconds)
                 .Decay(0.06f, 0.8f)
                 .Release(0.07f)
                 .LowPass(bright, 2.5f)
                 .Volume(volume))
        .Add(Tone(Wave::Triangle, hertz)
                 .Sweep(semitones)
                 .Vibrato(6, 25)
                 .Attack(0.015f)
                 .Hold(seconds)
                 .Release(0.07f)
                 .Volume(volume * 0.6f));
}

AudioClipPtr CachedLoop(const std::string& name, const std::function<Song()>& make, float loudness) {
    return CachedClip(name, [&] {
        const AudioClipPtr loop = make().ToLoop(name);
        // Over a ring the offset is simply the mean; taking it away keeps the seam as it was.
        const std::vector<int16_t>& pcm = loop->Samples();
        double sum = 0;
        for (int16_t sample : pcm) sum += sample;
        const float mean = static_cast<float>(sum / std::max<size_t>(pcm.size(), 1) / 32767);
        std::vector<float> samples(pcm.size());
        float peak = 0;
        for (size_t i = 0; i < pcm.size(); ++i) {
            samples[i] = pcm[i] / 32767.0f - mean;
            peak = std::max(peak, std::abs(samples[i]));
        }
        if (loudness < 0) {
            BringTo(samples, loop->SampleRate(), loudness);
            Limiter::Limit(samples, loop->SampleRate(), true);
        } else if (peak > Limiter::kCeiling) {
            for (float& sample : samples) sample *= Limiter::kCeiling / peak;
        }
        // A loop starts from silence when it is first played: begun where a held bed is in full swing, the jump
        // to its first sample clicks. It starts instead where its wave crosses zero, a few milliseconds on; round
        // the ring the seam stays as it was.
        size_t start = 0;
        while (start + 1 < samples.size() && samples[start] != 0 && (samples[start] > 0) == (samples[start + 1] > 0)) {
            ++start;
        }
        if (start + 1 < samples.size() && std::abs(samples[start + 1]) < std::abs(samples[start])) ++start;
        if (start + 1 >= samples.size()) start = 0;
        std::rotate(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(start), samples.end());
        return AudioClip::FromFloats(name, samples, 1, loop->SampleRate());
    });
}

Sound PadTo(Sound sound, float seconds) {
    const float rest = std::max(seconds - 0.004f, sound.Length());
    return sound.Add(Tone(Wave::Sine).Hold(0.002f).Release(0.002f).Volume(0), rest);
}

}  // namespace SoundKit
