#include "content/sounds/CharacterVoices.h"

#include <string>

#include "content/sounds/SoundKit.h"

using namespace SoundKit;

namespace CharacterVoices {
namespace {

/// A character's register and build.
struct Kind {
    std::string name;
    /// Where the voice sits, in Hz.
    float pitch;
    /// How bright it is: the voice's filter, in Hz.
    float bright;
    /// Feet: the bump's pitch and how loud it lands.
    float foot;
    float weight;
    /// A heel's click over each step.
    bool heels;
};

// Footsteps are played one clip after another, so each clip is a whole pair of steps long.
constexpr float kWalkPair = 0.5f;  // seconds
constexpr float kRunPair = 0.34f;  // seconds

Sound Step(const Kind& kind, uint64_t seed) {
    Sound step = Thud(kind.foot, 0.09f, kind.weight);
    step.Add(Puff(kind.foot * 12, kind.foot * 4, 0.01f, 0.05f, kind.weight * 0.35f, seed));
    if (kind.heels) {
        step.Add(Tone(Wave::Sine, 2600).Fm(1.4f, 2, 0.005f).Attack(0.001f).Hold(0.004f).Release(0.03f).Volume(0.25f));
    }
    return step;
}

AudioClipPtr Steps(const Kind& kind, float pair) {
    return Cached(
        kind.name + (pair == kWalkPair ? " walk" : " run"),
        [&] {
            // The second foot lands a little softer than the first.
            Sound steps = Step(kind, 31);
            steps.Add(Step(kind, 37), pair / 2, 0.85f);
            return PadTo(steps, pair);
        },
        Loudness::kStep);
}

SoundData::CharacterSounds Make(const Kind& kind) {
    const float p = kind.pitch;
    const float b = kind.bright;
    SoundData::CharacterSounds sounds;
    // "Ta-daa!"
    sounds.start = Cached(
        kind.name + " start",
        [&] { return Sound().Add(Voice(p, 0, 0.1f, b, 0.4f)).Add(Voice(p * 1.5f, 1, 0.35f, b, 0.45f), 0.16f); },
        Loudness::kVoice);
    sounds.steps = {Steps(kind, kWalkPair), Steps(kind, kRunPair)};
    // "Hup!" with the air it pushes.
    sounds.jump = Cached(
        kind.name + " jump",
        [&] {
            return Sound().Add(Voice(p * 1.1f, 5, 0.09f, b, 0.4f)).Add(Puff(700, 3500, 0.1f, 0.1f, 0.25f, 41), 0.02f);
        },
        Loudness::kVoice);
    // "Hey-hey!", rising.
    sounds.chase = Cached(
        kind.name + " chase",
        [&] {
            return Sound()
                .Add(Voice(p * 1.2f, 3, 0.1f, b * 1.2f, 0.45f))
                .Add(Voice(p * 1.35f, 4, 0.16f, b * 1.2f, 0.5f), 0.2f);
        },
        Loudness::kVoice);
    // "Wah, wah, wah, waaah": a sad horn falling by semitones.
    sounds.lose = Cached(
        kind.name + " lose",
        [&] {
            Sound sad;
            float at = 0;
            float hertz = p;
            for (int note = 0; note < 3; ++note) {
                sad.Add(Voice(hertz, -0.5f, 0.2f, b * 0.7f, 0.42f), at);
                at += 0.32f;
                hertz *= 0.944f;
            }
            return sad.Add(Voice(hertz * 0.944f, -1.5f, 0.7f, b * 0.7f, 0.45f), at);
        },
        Loudness::kVoice);
    // "Yay!" and a giggle.
    sounds.win = Cached(
        kind.name + " win",
        [&] {
            Sound cheer = Voice(p * 1.2f, 7, 0.3f, b * 1.3f, 0.45f);
            float at = 0.45f;
            float hertz = p * 1.8f;
            for (int laugh = 0; laugh < 4; ++laugh) {
                cheer.Add(Voice(hertz, -1, 0.05f, b * 1.2f, 0.35f), at);
                at += 0.12f;
                hertz *= 0.95f;
            }
            return cheer;
        },
        Loudness::kVoice);
    return sounds;
}

}  // namespace

SoundData::CharacterSounds Baby() {
    return Make({"baby", 520, 3600, 210, 0.55f, false});
}

SoundData::CharacterSounds Daddy() {
    return Make({"daddy", 150, 1700, 85, 0.75f, false});
}

SoundData::CharacterSounds Mommy() {
    return Make({"mommy", 300, 2500, 130, 0.5f, true});
}

}  // namespace CharacterVoices
