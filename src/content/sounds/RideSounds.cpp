#include "content/sounds/RideSounds.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "content/sounds/SoundKit.h"
#include "engine/audio/synth/Song.h"

using namespace SoundKit;

namespace RideSounds {
namespace {

/// A seeker is a grown-up: the same sounds a fourth and a bit lower.
constexpr float kSeekerPitch = 0.75f;

std::vector<AudioClipPtr> Pair(const std::string& name, const std::function<Sound(float pitch)>& make) {
    return {Cached(name + " hider", [&] { return make(1); }),
            Cached(name + " seeker", [&] { return make(kSeekerPitch); })};
}

std::vector<AudioClipPtr> LoopPair(const std::string& name, const std::function<Song(float pitch)>& make) {
    return {CachedLoop(
                name + " hider", [&] { return make(1); }, Loudness::kRide),
            CachedLoop(
                name + " seeker", [&] { return make(kSeekerPitch); }, Loudness::kRide)};
}

/// A spring: a sine that glides with a quick wobble.
Sound Boing(float from, float to, float seconds, float volume) {
    return Sound().Add(Tone(Wave::Sine, from)
                           .SweepTo(to)
                           .Vibrato(16, 60)
                           .Fm(1, 0.6f, seconds)
                           .Attack(0.003f)
                           .Hold(seconds)
                           .Release(0.12f)
                           .Volume(volume));
}

Sound Whistle(float from, float to, float seconds, float volume) {
    return Sound().Add(
        Tone(Wave::Triangle, from).SweepTo(to).Vibrato(7, 20).Attack(0.03f).Hold(seconds).Release(0.1f).Volume(volume));
}

/// A steam whistle: two notes a third apart.
Sound Toot(float pitch, float seconds, float volume) {
    Sound toot;
    for (float hertz : {740.0f, 932.0f}) {
        toot.Add(Tone(Wave::Square, hertz * pitch)
                     .Duty(0.4f)
                     .Attack(0.03f)
                     .Hold(seconds)
                     .Release(0.1f)
                     .LowPass(1800 * pitch)
                     .Vibrato(5, 10)
                     .Volume(volume));
    }
    return toot.Add(Puff(6000, 3000, seconds, 0.1f, volume * 0.5f, 51));
}

Sound Creak(float pitch, float seconds, float volume) {
    return Sound().Add(Tone(Wave::Saw, 210 * pitch)
                           .Sweep(3)
                           .Vibrato(27, 80)
                           .Attack(0.04f)
                           .Hold(seconds)
                           .Release(0.08f)
                           .LowPass(1300 * pitch, 3)
                           .Volume(volume));
}

}  // namespace

std::vector<AudioClipPtr> HideBox() {
    const auto open = [](float pitch) {
        return Creak(pitch, 0.22f, 0.22f).Add(Blip(500 * pitch, 7, 0.06f, 0.35f), 0.24f);
    };
    const auto close = [](float pitch) {
        return Thud(200 * pitch, 0.14f, 0.6f)
            .Add(Tone(Wave::Sine, 420 * pitch).Fm(2.2f, 1, 0.02f).Hold(0.01f).Release(0.07f).Volume(0.3f));
    };
    const std::vector<AudioClipPtr> opens = Pair("hide box open", open);
    const std::vector<AudioClipPtr> closes = Pair("hide box close", close);
    return {opens[0], closes[0], opens[1], closes[1]};
}

std::vector<AudioClipPtr> TrampolineStart() {
    return Pair("trampoline start", [](float pitch) { return Boing(320 * pitch, 200 * pitch, 0.18f, 0.45f); });
}

std::vector<AudioClipPtr> Trampoline() {
    return Pair("trampoline", [](float pitch) {
        return Boing(170 * pitch, 720 * pitch, 0.35f, 0.55f).Add(Puff(900, 4000, 0.25f, 0.2f, 0.15f, 53), 0.1f);
    });
}

std::vector<AudioClipPtr> TrampolineEnd() {
    return Pair("trampoline end", [](float pitch) {
        return Boing(520 * pitch, 160 * pitch, 0.22f, 0.45f).Add(Thud(110 * pitch, 0.16f, 0.55f), 0.05f);
    });
}

std::vector<AudioClipPtr> FerrisStart() {
    return Pair("ferris start",
                [](float pitch) { return Bell(784 * pitch, 0.6f, 0.35f).Add(Bell(659 * pitch, 0.8f, 0.35f), 0.35f); });
}

std::vector<AudioClipPtr> Ferris() {
    return LoopPair("ferris", [](float pitch) {
        // A slow hum of the wheel's drive and a creak as each gondola swings past.
        Song song(88, 3, 2);
        // The hum is a bed under the whole ride: held right round the loop and let go over the start of the next
        // time round as that one comes in. With a whole number of its cycles and of its wobble to the loop the two
        // overlap in step, so the level holds across the seam instead of swelling and dying once a loop.
        const float loop = song.Length();
        const auto inStep = [loop](float hertz) { return std::max(std::round(hertz * loop), 1.0f) / loop; };
        constexpr float kOverlap = 0.4f;
        const Sound hum = Sound().Add(Tone(Wave::Saw, inStep(98 * pitch))
                                          .Attack(kOverlap)
                                          .Decay(0, 1)
                                          .Hold(loop)
                                          .Release(kOverlap)
                                          .LowPass(380 * pitch)
                                          .Vibrato(inStep(0.7f), 15)
                                          .Volume(0.35f));
        song.Drum(hum, "x.....");
        song.Drum(Creak(pitch * 0.9f, 0.25f, 0.1f), "...x..");
        return song;
    });
}

std::vector<AudioClipPtr> FerrisEnd() {
    return Pair("ferris end", [](float pitch) {
        return Bell(659 * pitch, 0.5f, 0.3f).Add(Puff(2500, 300, 0.2f, 0.3f, 0.2f, 57), 0.1f);
    });
}

std::vector<AudioClipPtr> TrainStart() {
    return Pair("train start",
                [](float pitch) { return Toot(pitch, 0.18f, 0.25f).Add(Toot(pitch, 0.4f, 0.25f), 0.3f); });
}

std::vector<AudioClipPtr> Train() {
    return LoopPair("train", [](float pitch) {
        // Chugga-chugga over the rumble of the wheels, and the clack of the rail joints. Each chuff runs into the
        // next and the clack and the thud stay under it: short puffs with gaps read loud by their beats alone, and
        // sank into the music some 4 dB under the other rides.
        Song song(148);
        const Sound chuff = Puff(2500 * pitch, 1400 * pitch, 0.25f, 0.3f, 0.9f, 61);
        const Sound clack =
            Sound().Add(Tone(Wave::Sine, 600 * pitch).Fm(2.3f, 1.5f, 0.01f).Hold(0.005f).Release(0.05f).Volume(0.3f));
        song.Drum(chuff, "x.x.x.x.");
        song.Drum(clack, "x...x.x.", 0.5f);
        song.Drum(Thud(90 * pitch, 0.1f, 0.3f), "x...x...", 0.5f);
        // The rumble is held right round the loop and let go over the start of the next time round.
        const float loop = song.Length();
        constexpr float kOverlap = 0.2f;
        song.Drum(Sound().Add(Tone(Wave::Noise)
                                  .Attack(kOverlap)
                                  .Decay(0, 1)
                                  .Hold(loop)
                                  .Release(kOverlap)
                                  .LowPass(420 * pitch, 1.2f)
                                  .Volume(2.0f)
                                  .Seed(65)),
                  "x.......");
        return song;
    });
}

std::vector<AudioClipPtr> TrainEnd() {
    return Pair("train end", [](float pitch) {
        return Puff(6500, 3000, 0.35f, 0.4f, 0.25f, 63)
            .Add(Bell(1318 * pitch, 0.5f, 0.3f), 0.1f)
            .Add(Bell(1318 * pitch, 0.5f, 0.3f), 0.3f);
    });
}

std::vector<AudioClipPtr> SlideStart() {
    return Pair("slide start", [](float pitch) { return Whistle(600 * pitch, 1500 * pitch, 0.55f, 0.35f); });
}

std::vector<AudioClipPtr> Slide() {
    return LoopPair("slide", [](float pitch) {
        // Swishes that overlap, over the rattle of the chute.
        Song song(118);
        song.Drum(Puff(900 * pitch, 2600 * pitch, 0.6f, 0.45f, 0.75f, 67), "x...x...");
        song.Drum(Sound().Add(Tone(Wave::Noise).Hold(0.004f).Release(0.02f).HighPass(4000).Volume(0.16f).Seed(71)),
                  "xxxxxxxx");
        return song;
    });
}

std::vector<AudioClipPtr> SlideEnd() {
    return Pair("slide end", [](float pitch) {
        return Thud(130 * pitch, 0.18f, 0.6f)
            .Add(Puff(3000, 500, 0.05f, 0.2f, 0.25f, 73))
            .Add(Blip(700 * pitch, 5, 0.08f, 0.25f), 0.12f);
    });
}

}  // namespace RideSounds
