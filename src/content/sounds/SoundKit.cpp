#include "content/sounds/SoundKit.h"

#include <algorithm>
#include <map>

namespace SoundKit {

AudioClipPtr CachedClip(const std::string& name, const std::function<AudioClipPtr()>& make) {
    // Clips are immutable and shared, so they outlive runs; the table is filled from here on every run.
    static std::map<std::string, AudioClipPtr, std::less<>> made;
    AudioClipPtr& clip = made[name];
    if (!clip) clip = make();
    return clip;
}

AudioClipPtr Cached(const std::string& name, const std::function<Sound()>& make) {
    return CachedClip(name, [&] { return make().ToClip(name); });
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
    return Sound()
        .Add(
            Tone(Wave::Sine, hertz).Fm(3.5f, 1.4f, ring * 0.3f).Attack(0.001f).Hold(0.01f).Release(ring).Volume(volume))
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

Sound PadTo(Sound sound, float seconds) {
    const float rest = std::max(seconds - 0.004f, sound.Length());
    return sound.Add(Tone(Wave::Sine).Hold(0.002f).Release(0.002f).Volume(0), rest);
}

}  // namespace SoundKit
