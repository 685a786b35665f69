/*
 * Paints the fight's sounds in code by layering short tones, thuds, puffs and bells, with no
 * recorded files. Each function hands Cached a name and a recipe; the name is what tells one clip
 * from another, so a new sound needs a name of its own. Inside a recipe, Add lays a part over the
 * others, from the start or from the second given as its next argument. Reward asks for the
 * loudness of a big moment, while the others leave Cached at its default.
 */
#include "content/sounds/CombatSounds.h"

#include "content/sounds/SoundKit.h"
#include "engine/audio/synth/Note.h"

using namespace SoundKit;

namespace CombatSounds {

// The kind picks both the name and the recipe, so two kinds never share a clip. Kind 0 has no case
// of its own and gets its pop from the default.
AudioClipPtr Shot(int typeShoot) {
    switch (typeShoot) {
        case 1:
            return Cached("shot gatling", [] {
                // The shortest tone of the four, 0.001 + 0.05 + 0.04 = 0.091 s, so quick shots
                // blur together little.
                return Sound()
                    .Add(Tone(Wave::Square, 1400)
                             .SweepTo(500)
                             .Duty(0.3f)
                             .Attack(0.001f)
                             .Hold(0.05f)
                             .Release(0.04f)
                             .LowPass(5000)
                             .Volume(0.3f))
                    .Add(Puff(5000, 1500, 0.01f, 0.04f, 0.25f, 81));
            });
        case 2:
            return Cached("shot sniper", [] {
                // Bang and puff come at once; the whistle enters 0.05 s later and outlasts them,
                // to about 0.4 s.
                return Sound()
                    .Add(Thud(180, 0.16f, 0.6f))
                    .Add(Puff(7000, 800, 0.02f, 0.12f, 0.5f, 83))
                    .Add(Tone(Wave::Triangle, 1800).SweepTo(900).Vibrato(9, 20).Hold(0.25f).Release(0.1f).Volume(0.18f),
                         0.05f);
            });
        case 3:
            return Cached("shot squirt", [] {
                // The second blip waits 0.12 s, until the puff has swelled, and sounds like a last
                // drop.
                return Sound()
                    .Add(Puff(2500, 6000, 0.12f, 0.1f, 0.4f, 85))
                    .Add(Blip(350, 12, 0.06f, 0.3f))
                    .Add(Blip(600, 8, 0.05f, 0.2f), 0.12f);
            });
        default:
            return Cached("shot pop", [] {
                return Sound()
                    .Add(Tone(Wave::Sine, 700)
                             .SweepTo(180)
                             .Fm(1.5f, 2, 0.03f)
                             .Attack(0.001f)
                             .Hold(0.03f)
                             .Release(0.06f)
                             .Volume(0.55f))
                    .Add(Puff(6000, 1200, 0.01f, 0.05f, 0.35f, 87));
            });
    }
}

AudioClipPtr Hit() {
    return Cached("hit", [] {
        // The last number of a Puff is its seed. It is fixed, so the splat is painted the same
        // each time, and differs from the other puffs' here, so they do not share one grain.
        return Sound()
            .Add(Puff(2200, 300, 0.03f, 0.12f, 0.5f, 89))
            .Add(Thud(150, 0.1f, 0.5f))
            .Add(Blip(300, -7, 0.08f, 0.25f), 0.02f);
    });
}

AudioClipPtr Ouch() {
    return Cached("ouch", [] {
        // Two syllables joined in pitch: the first climbs 4 semitones from 190 Hz, to about 239,
        // and the second starts at 240 and drops. The second begins at 0.08 s, just after the
        // first's 0.06 s.
        return Sound().Add(Voice(190, 4, 0.06f, 1800, 0.45f)).Add(Voice(240, -6, 0.22f, 1600, 0.5f), 0.08f);
    });
}

/// Seconds from a fall's bump to its whistle, which leaves the thief's cry heard on its own.
constexpr float kAfterTheCry = 0.35f;

// Ouch() lasts about 0.08 + 0.22 = 0.3 s, so a cry begun together with the bump is over when the
// whistle enters at 0.35 s. Lengthen the cry and the delay has to grow with it. The whistle itself
// runs 0.52 s, to about 0.87 s.
AudioClipPtr ThiefFall() {
    return Cached("thief fall", [] {
        // Heard as the back meets the ground: the bump at once, the dazed whistle after the cry.
        return Sound()
            .Add(Thud(90, 0.25f, 0.75f))
            .Add(Puff(1500, 300, 0.05f, 0.2f, 0.3f, 91))
            .Add(Tone(Wave::Triangle, 1500)
                     .SweepTo(250)
                     .Vibrato(6, 15)
                     .Attack(0.02f)
                     .Hold(0.45f)
                     .Release(0.05f)
                     .Volume(0.3f),
                 kAfterTheCry);
    });
}

AudioClipPtr Coin() {
    return Cached("coin", [] {
        // Then sets the second note after the first, which lasts 0.071 s, where Add would sound
        // both together. Changing the first note's length therefore moves the second.
        return Sound()
            .Add(Tone(Wave::Square).Note("B5").Duty(0.25f).Attack(0.001f).Hold(0.06f).Release(0.01f).Volume(0.25f))
            .Then(Tone(Wave::Square).Note("E6").Duty(0.25f).Hold(0.08f).Release(0.25f).Volume(0.25f));
    });
}

AudioClipPtr Build() {
    return Cached("build", [] {
        Sound build;
        // Each tap is a thud and a metallic ping at the same second, so both parts must take the
        // same time. The closing bell at 0.5 s falls roughly where a fourth tap would.
        for (float at : {0.0f, 0.16f, 0.32f}) {
            build.Add(Thud(260, 0.08f, 0.45f), at)
                .Add(Tone(Wave::Sine, 1300).Fm(2.4f, 1.5f, 0.01f).Hold(0.004f).Release(0.05f).Volume(0.25f), at);
        }
        return build.Add(Bell(Note::Hertz("G6"), 0.5f, 0.3f), 0.5f);
    });
}

AudioClipPtr Upgrade() {
    return Cached("upgrade", [] {
        Sound up;
        float at = 0;
        // A C major chord climbing over two octaves. Each note lasts 0.132 s but the next comes
        // after 0.06 s, so up to three sound at once and their volumes add up.
        for (const char* note : {"C5", "E5", "G5", "C6", "E6", "G6"}) {
            up.Add(Tone(Wave::Square)
                       .Note(note)
                       .Duty(0.3f)
                       .Attack(0.002f)
                       .Hold(0.05f)
                       .Release(0.08f)
                       .LowPass(4000)
                       .Volume(0.2f),
                   at);
            at += 0.06f;
        }
        // After six steps the time stands at 0.36 s, so the bell lands on the beat as the next
        // note of the climb.
        return up.Add(Bell(Note::Hertz("C7"), 0.5f, 0.25f), at);
    });
}

AudioClipPtr TrapSnap() {
    return Cached("trap snap", [] {
        // The click is over in about 0.026 s, and the wobbling spring starts at 0.02 s, right on
        // its tail.
        return Sound()
            .Add(Tone(Wave::Square, 2400).Duty(0.15f).Attack(0.001f).Hold(0.005f).Release(0.02f).Volume(0.3f))
            .Add(Thud(300, 0.08f, 0.55f))
            .Add(Tone(Wave::Sine, 900).SweepTo(300).Vibrato(30, 80).Hold(0.18f).Release(0.08f).Volume(0.3f), 0.02f);
    });
}

AudioClipPtr Reload() {
    return Cached("reload", [] {
        // Two halves: the click and puff at 0 s, then everything from 0.2 s on. The thud and the
        // clack share that time to be heard as one blow, so move them together, and the blip at
        // 0.24 s with them.
        return Sound()
            .Add(Tone(Wave::Square, 1900).Duty(0.2f).Attack(0.001f).Hold(0.004f).Release(0.015f).Volume(0.25f))
            .Add(Puff(4000, 2000, 0.01f, 0.03f, 0.2f, 93))
            .Add(Thud(240, 0.06f, 0.5f), 0.2f)
            .Add(Tone(Wave::Square, 1200).Duty(0.3f).Attack(0.001f).Hold(0.006f).Release(0.03f).Volume(0.3f), 0.2f)
            .Add(Blip(700, 5, 0.05f, 0.2f), 0.24f);
    });
}

AudioClipPtr Reward() {
    return Cached(
        "reward",
        [] {
            Sound reward;
            float at = 0;
            for (const char* note : {"E6", "G6", "E6", "C7"}) {
                reward.Add(Bell(Note::Hertz(note), 0.25f, 0.25f), at);
                at += 0.08f;
            }
            // The time stays at 0.32 s through this loop, so the three notes sound as one chord
            // under the last bell. It fades out at about 1.03 s, which sets the clip's length.
            for (const char* note : {"C5", "G5", "C6"}) {
                reward.Add(Tone(Wave::Triangle).Note(note).Attack(0.01f).Hold(0.35f).Release(0.35f).Volume(0.2f), at);
            }
            return reward;
        },
        Loudness::kMoment);
}

}  // namespace CombatSounds
