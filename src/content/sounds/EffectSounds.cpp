/*
 * Paints the game's general sounds in code: touches, the baby's moves, pick-ups, the wheel, doors
 * and clocks. Each function gives Cached a name and a recipe that layers tones, puffs, thuds and
 * bells at chosen seconds, and the name must differ from sound to sound. Taps, the wheel and the
 * clock are levelled as touches, the win and the catch as big moments, and the others at Cached's
 * default. Recipes that loop keep a running time, which also places the sound that closes them, so
 * a change of step moves the ending too.
 */
#include "content/sounds/EffectSounds.h"

#include <algorithm>

#include "content/sounds/SoundKit.h"
#include "engine/audio/synth/Note.h"

using namespace SoundKit;

namespace EffectSounds {

AudioClipPtr Button() {
    return Cached(
        "button",
        [] {
            // Both tones start at once and the longer is gone after 0.071 s, so quick taps stay
            // apart.
            return Sound()
                .Add(Tone(Wave::Sine, 1250).SweepTo(700).Attack(0.001f).Hold(0.02f).Release(0.05f).Volume(0.6f))
                .Add(Tone(Wave::Triangle, 620).Attack(0.001f).Hold(0.012f).Release(0.03f).Volume(0.25f));
        },
        Loudness::kTouch);
}

AudioClipPtr Select() {
    return Cached(
        "select",
        [] {
            // The main tone glides up, where the button's falls, which tells the two touches apart
            // by ear. The blip comes in near the end of the glide.
            return Sound()
                .Add(Tone(Wave::Sine, 480).SweepTo(1150).Fm(1, 0.4f, 0.05f).Hold(0.07f).Release(0.08f).Volume(0.6f))
                .Add(Blip(1800, 3, 0.05f, 0.12f), 0.06f);
        },
        Loudness::kTouch);
}

AudioClipPtr TouchGround() {
    return Cached("touch ground", [] {
        // The puff trails the thud by 5 ms, too little to be heard as a second sound.
        return Sound().Add(Thud(120, 0.16f, 0.7f)).Add(Puff(1200, 300, 0.02f, 0.06f, 0.2f, 3), 0.005f);
    });
}

AudioClipPtr Water() {
    return Cached("water", [] {
        Sound splash;
        splash.Add(Puff(6000, 500, 0.06f, 0.3f, 0.55f, 5));
        splash.Add(Thud(160, 0.12f, 0.35f));
        // Bubbles rise quickly, each a little higher and softer.
        const float bubbles[][2] = {{0.07f, 420}, {0.12f, 560}, {0.17f, 480}, {0.23f, 700}, {0.3f, 620}};
        // The pairs above are a start in seconds and a pitch in Hz. The volume falls by 15% a
        // bubble, from 0.32 for the first to about 0.17 for the fifth.
        float gain = 0.32f;
        for (const auto& [at, hertz] : bubbles) {
            splash.Add(Blip(hertz, 9, 0.04f, gain), at);
            gain *= 0.85f;
        }
        return splash;
    });
}

AudioClipPtr CatchBaby() {
    return Cached(
        "catch baby",
        [] {
            // The bell waits 0.32 s, the time the falling whoop is held, so it rings out while the
            // whoop fades.
            return Sound()
                .Add(Tone(Wave::Sine, 620).SweepTo(180).Vibrato(14, 70).Hold(0.32f).Release(0.1f).Volume(0.55f))
                .Add(Thud(140, 0.18f, 0.6f), 0.02f)
                .Add(Bell(Note::Hertz("E6"), 0.25f, 0.2f), 0.32f);
        },
        Loudness::kMoment);
}

AudioClipPtr Transform() {
    return Cached("transform", [] {
        Sound magic;
        magic.Add(Puff(3000, 9000, 0.05f, 0.25f, 0.3f, 9));
        float at = 0.03f;
        // Bells at 0.03, 0.08, 0.13, 0.18 and 0.23 s. Each rings far longer than the step of 0.05
        // s, so they melt into one shimmer over the puff.
        for (const char* note : {"C6", "E6", "G6", "C7", "E7"}) {
            magic.Add(Bell(Note::Hertz(note), 0.3f, 0.22f), at);
            at += 0.05f;
        }
        return magic;
    });
}

AudioClipPtr Win() {
    return Cached(
        "win",
        [] {
            Sound jingle;
            float at = 0;
            for (const char* note : {"G5", "C6", "E6", "G6"}) {
                jingle.Add(Bell(Note::Hertz(note), 0.4f, 0.3f), at);
                at += 0.1f;
            }
            // The four bells leave the time at 0.4 s and this loop does not move it, so the three
            // notes form a chord there. It lasts until about 1.27 s.
            for (const char* note : {"C5", "E5", "G5"}) {
                jingle.Add(Tone(Wave::Triangle)
                               .Note(note)
                               .Attack(0.02f)
                               .Hold(0.45f)
                               .Vibrato(5, 10)
                               .Release(0.4f)
                               .Volume(0.22f),
                           at);
            }
            // Set 0.05 s behind the chord, so the top note is heard apart from its attack.
            jingle.Add(Bell(Note::Hertz("C7"), 0.6f, 0.18f), at + 0.05f);
            return jingle;
        },
        Loudness::kMoment);
}

AudioClipPtr CollectiblePickedUp() {
    return Cached("collectible picked up", [] {
        // The second bell enters after 0.07 s while the first still rings, so the two notes
        // overlap.
        return Sound().Add(Bell(Note::Hertz("E6"), 0.2f, 0.4f)).Add(Bell(Note::Hertz("B6"), 0.35f, 0.4f), 0.07f);
    });
}

AudioClipPtr CollectibleThrow() {
    return Cached("collectible throw", [] {
        // The puff takes 0.12 + 0.08 = 0.2 s, and the rising tone starts just as it ends. Change
        // one and the other's time must follow.
        return Sound()
            .Add(Puff(800, 4000, 0.12f, 0.08f, 0.4f, 15))
            .Add(Tone(Wave::Sine, 300).SweepTo(650).Hold(0.04f).Release(0.08f).Volume(0.55f), 0.2f);
    });
}

AudioClipPtr SpinWheel() {
    return Cached(
        "spin wheel",
        [] {
            Sound ratchet;
            // The wheel eases in and out over 3 s: clicks come fast in the middle and slow at the end.
            float at = 0;
            float gap = 0.11f;
            // No click starts at 2.9 s or later, but the time runs one gap past that, to about
            // 3.07 s, and the closing bell rings there.
            while (at < 2.9f) {
                ratchet.Add(Tone(Wave::Square, 1900)
                                .Duty(0.2f)
                                .Attack(0.001f)
                                .Hold(0.004f)
                                .Release(0.02f)
                                .LowPass(5000)
                                .Volume(0.3f),
                            at);
                // A soft low tone under each click gives it body; both need the same time.
                ratchet.Add(Tone(Wave::Sine, 950).Attack(0.001f).Hold(0.004f).Release(0.03f).Volume(0.25f), at);
                at += gap;
                // Up to 1 s each gap is 15% shorter than the last: 0.11, 0.094, 0.079 and so on,
                // until the floor of 0.045 s holds it. The floor also keeps the loop moving, as a
                // gap shrinking freely would crowd in ever more clicks. From 1 s on each gap is 9%
                // longer, and the last is about 0.21 s.
                gap = at < 1 ? std::max(gap * 0.85f, 0.045f) : gap * 1.09f;
            }
            return ratchet.Add(Bell(Note::Hertz("A6"), 0.4f, 0.2f), at);
        },
        Loudness::kTouch);
}

AudioClipPtr OpenDoor() {
    return Cached("open door", [] {
        // The creak swells and holds for 0.45 s, then fades. The thud and the latch's click both
        // come at 0.48 s, inside that fade, so the door seems to stop as it knocks.
        return Sound()
            .Add(Tone(Wave::Saw, 170)
                     .Sweep(5)
                     .Vibrato(23, 90)
                     .Attack(0.05f)
                     .Hold(0.4f)
                     .Release(0.12f)
                     .LowPass(1400, 3)
                     .Volume(0.25f))
            .Add(Thud(220, 0.1f, 0.4f), 0.48f)
            .Add(Tone(Wave::Square, 2200).Duty(0.2f).Hold(0.004f).Release(0.02f).Volume(0.12f), 0.48f);
    });
}

AudioClipPtr Tiktok() {
    return Cached(
        "tiktok",
        [] {
            // One recipe for both knocks, so they differ in pitch alone: the high one at 0 s and
            // the low one half a second later.
            const auto block = [](float hertz) {
                return Tone(Wave::Sine, hertz)
                    .Fm(2.7f, 1.3f, 0.01f)
                    .Attack(0.001f)
                    .Hold(0.008f)
                    .Release(0.06f)
                    .Volume(0.55f);
            };
            return Sound().Add(block(1700)).Add(block(1150), 0.5f);
        },
        Loudness::kTouch);
}

AudioClipPtr Reng() {
    return Cached("reng", [] {
        Sound ring;
        // A striker on two bells, twenty times a second.
        for (int strike = 0; strike < 16; ++strike) {
            // Even strikes hit the 1480 Hz bell and odd ones the 1560 Hz bell, 0.05 s apart, the
            // last at 0.75 s. A bell outlasts the gap, so the strikes run together into a ring.
            ring.Add(Bell(strike % 2 ? 1560 : 1480, 0.12f, 0.22f), strike * 0.05f);
        }
        // 0.8 s is where a seventeenth strike would fall (16 * 0.05), so another count or spacing
        // needs a new time here. Its pitch lies midway between the two bells, and it rings longer
        // to let the sound die away.
        return ring.Add(Bell(1520, 0.6f, 0.22f), 0.8f);
    });
}

}  // namespace EffectSounds
