#include "content/sounds/Music.h"

#include "content/sounds/SoundKit.h"
#include "engine/audio/synth/Drums.h"
#include "engine/audio/synth/Song.h"

namespace Music {
namespace {

// Music sits under the effects, so that a button or a splash reads over it: its loudest moments a few decibels below
// an effect's in the lobby, and, with the music group turned down in play, about ten below there.
constexpr float kLevel = 0.27f;
// The sting opens play together with the role's call: it stays below that as well.
constexpr float kSting = 0.55f * kLevel;

/// A struck bar: a sine with a bell-like FM edge that dies quickly.
Tone MusicBox(float volume) {
    return Tone(Wave::Sine).Fm(3.5f, 1.6f, 0.08f).Attack(0.004f).Decay(0.35f, 0.15f).Release(0.35f).Volume(volume);
}

Tone Marimba(float volume) {
    return Tone(Wave::Triangle).Fm(4, 0.9f, 0.03f).Attack(0.004f).Decay(0.18f, 0.1f).Release(0.15f).Volume(volume);
}

/// A plucked string: a thin square through a closing filter.
Tone Pizzicato(float volume) {
    return Tone(Wave::Square)
        .Duty(0.3f)
        .Attack(0.002f)
        .Decay(0.12f, 0.05f)
        .Release(0.08f)
        .LowPass(2600)
        .FilterTo(700)
        .Volume(volume);
}

/// A breathy flute with a slow vibrato.
Tone Whistle(float volume) {
    return Tone(Wave::Triangle).Attack(0.03f).Decay(0.1f, 0.8f).Release(0.1f).Vibrato(5.5f, 12).Volume(volume);
}

Tone Bass(float volume) {
    return Tone(Wave::Triangle).Attack(0.004f).Decay(0.15f, 0.6f).Release(0.06f).LowPass(900).Volume(volume);
}

Tone Pad(float volume) {
    return Tone(Wave::Saw).Attack(0.12f).Decay(0.3f, 0.7f).Release(0.4f).LowPass(1100).Volume(volume);
}

Sound Shaker() {
    return Sound().Add(Tone(Wave::Noise)
                           .Attack(0.01f)
                           .Hold(0.02f)
                           .Decay(0.02f, 0.3f)
                           .Release(0.05f)
                           .HighPass(5000)
                           .Volume(0.2f)
                           .Seed(23));
}

Sound SoftKick() {
    return Sound().Add(Tone(Wave::Sine, 120).SweepTo(50).Hold(0.04f).Decay(0.1f, 0.3f).Release(0.12f).Volume(0.8f));
}

Sound Woodblock(float hertz) {
    return Sound().Add(
        Tone(Wave::Sine, hertz).Fm(2.7f, 1.2f, 0.01f).Attack(0.001f).Hold(0.01f).Release(0.06f).Volume(0.45f));
}

}  // namespace

AudioClipPtr LobbyLoop() {
    return SoundKit::CachedLoop("lobby", [] {
        // Three beats a bar, two steps a beat: a waltz.
        Song song(104, 3, 2);
        song.Track(MusicBox(0.5f * kLevel),
                   "E5 - G5 - C6 - | B5 - A5 - G5 - | A5 - F5 - A5 - | G5 - - - . . | "
                   "F5 - A5 - D6 - | C6 - B5 - A5 - | G5 - E5 - D5 - | C5 - - - . . | "
                   "E5 - G5 - C6 - | B5 - A5 - G5 - | A5 - C6 - A5 - | G5 - E5 - . . | "
                   "F5 - E5 - D5 - | G5 - F5 - D5 - | E5 - D5 - B4 - | C5 - - - . . ");
        // The music box's echo an octave down, late and soft, fills the waltz out.
        song.Track(MusicBox(0.12f * kLevel),
                   ". . . . . . | E4 - . . G4 - | . . . . F4 - | . . E4 - . . | "
                   ". . . . . . | E4 - . . A4 - | . . . . G4 - | . . E4 - . . | "
                   ". . . . . . | E4 - . . G4 - | . . . . F4 - | . . E4 - . . | "
                   ". . . . . . | D4 - . . F4 - | . . . . G4 - | . . E4 - . . ");
        song.Track(Bass(0.5f * kLevel),
                   "C3 . . . G2 . | G2 . . . D3 . | F2 . . . C3 . | C3 . . . G2 . | "
                   "D3 . . . A2 . | A2 . . . E3 . | G2 . . . D3 . | C3 . . . G2 . | "
                   "C3 . . . G2 . | G2 . . . D3 . | F2 . . . C3 . | C3 . . . E3 . | "
                   "F2 . . . C3 . | G2 . . . D3 . | G2 . . . B2 . | C3 . . . G2 . ");
        song.Track(Pad(0.05f * kLevel),
                   "C4+E4+G4 - - - - - | B3+D4+G4 - - - - - | A3+C4+F4 - - - - - | C4+E4+G4 - - - - - | "
                   "A3+D4+F4 - - - - - | A3+C4+E4 - - - - - | B3+D4+G4 - - - - - | C4+E4+G4 - - - - - ");
        song.Drum(SoftKick(), "x.....", 0.45f * kLevel);
        song.Drum(Shaker(), "..x.x.", 0.6f * kLevel);
        return song;
    });
}

AudioClipPtr OpeningSting() {
    static const AudioClipPtr clip = [] {
        // Four steps a beat: the roll is in sixteenths. The last chord rings on to shortly before the loop cuts in
        // at 3 s, so that play does not open on a second of silence, and is over by then, so that nothing is cut.
        Song song(128, 6, 4);
        song.Track(Marimba(0.55f * kSting), "C5 - E5 - G5 - C6 - E6 - - - - - - - - - - - . . . .");
        song.Track(Whistle(0.3f * kSting), "C5 - E5 - G5 - C6 - G5+C6+E6 - - - - - - - - - - - - - - .");
        song.Track(Bass(0.6f * kSting), "C3 . . . G2 . . . C2 - - - - - - - - - - - - - - .");
        // A soft roll: a bright one over the whole band stings the ear.
        song.Drum(Drums::Snare(), "xxxxxXXX................", 0.1f * kSting);
        song.Drum(SoftKick(), "x.......X...............", 0.6f * kSting);
        song.Drum(Drums::Hat(true), "........X...............", 0.35f * kSting);
        return song.ToClip("opening");
    }();
    return clip;
}

AudioClipPtr TiptoeLoop() {
    return SoundKit::CachedLoop("tiptoe", [] {
        Song song(118);
        song.Track(Pizzicato(0.38f * kLevel),
                   "C5 . E5 . G5 . E5 . | F5 . A5 . C6 . A5 . | G5 . B4 . D5 . G5 . | E5 . C5 . G4 . . . | "
                   "C5 . E5 . G5 . C6 . | A5 . F5 . A5 . C6 . | B5 . G5 . F5 . D5 . | C5 . G4 . C5 . . . | "
                   // The middle: minor, climbing back through D to the dominant.
                   "A4 . C5 . E5 . A5 . | G5 . E5 . B4 . E5 . | F5 . A5 . C6 . A5 . | G5 . F5 . E5 . D5 . | "
                   "C5 . E5 . A5 . C6 . | A5 . F5 . C5 . F5 . | D5 . F#5 . A5 . C6 . | B5 . A5 . G5 . . . ");
        song.Track(Whistle(0.16f * kLevel),
                   "E5 - - - - - - - | F5 - - - - - - - | D5 - - - G5 - - - | E5 - - - - - . . | "
                   "G5 - - - - - - - | A5 - - - - - - - | G5 - - - F5 - - - | E5 - - - - - . . | "
                   "C5 - - - - - - - | B4 - - - - - - - | A4 - - - C5 - - - | B4 - - - D5 - - - | "
                   "E5 - - - - - - - | F5 - - - - - - - | F#5 - - - - - - - | G5 - - - - - . . ");
        song.Track(Bass(0.55f * kLevel),
                   "C3 . G2 . C3 . G2 . | F2 . C3 . F2 . C3 . | G2 . D3 . G2 . B2 . | C3 . G2 . E2 . G2 . | "
                   "C3 . G2 . C3 . E3 . | F2 . C3 . F2 . A2 . | G2 . D3 . G2 . B2 . | C3 . G2 . C3 . . . | "
                   "A2 . E3 . A2 . E3 . | E2 . B2 . E2 . B2 . | F2 . C3 . F2 . C3 . | G2 . D3 . G2 . B2 . | "
                   "A2 . E3 . A2 . C3 . | F2 . C3 . F2 . A2 . | D3 . A2 . D3 . F#2 . | G2 . D3 . G2 . B2 . ");
        song.Drum(SoftKick(), "x...x...", 0.5f * kLevel);
        song.Drum(Drums::Clap(), "..x...x.", 0.35f * kLevel);
        song.Drum(Shaker(), ".x.x.x.x", 0.5f * kLevel);
        return song;
    });
}

AudioClipPtr ScamperLoop() {
    return SoundKit::CachedLoop("scamper", [] {
        Song song(138);
        song.Track(Marimba(0.45f * kLevel),
                   "G5 A5 B5 G5 D6 . B5 . | C6 B5 A5 . E5 . A5 . | F#5 G5 A5 F#5 D5 . A5 . | G5 . D5 . B4 . . . | "
                   "G5 A5 B5 G5 E6 . D6 . | C6 . E6 . C6 . A5 . | B5 A5 G5 . D5 . F#5 . | G5 . D6 . G5 . . . | "
                   // The middle: through E minor, and a run up to the dominant that leads home.
                   "E5 F#5 G5 E5 B5 . G5 . | C6 B5 A5 . G5 . E5 . | F#5 E5 D5 F#5 A5 . D6 . | B5 . G5 . D5 . . . | "
                   "E5 G5 B5 E6 D6 . B5 . | C6 . A5 . E5 . A5 . | F#5 A5 D6 . C6 . A5 . | F#5 . D5 . A4 . D5 . ");
        song.Track(Whistle(0.12f * kLevel),
                   "B4 - - - D5 - - - | C5 - - - E5 - - - | A4 - - - C5 - - - | B4 - - - - - . . | "
                   "B4 - - - G5 - - - | E5 - - - C5 - - - | D5 - - - C5 - - - | B4 - - - - - . . | "
                   "G4 - - - B4 - - - | G4 - - - E5 - - - | F#4 - - - A4 - - - | G4 - - - - - . . | "
                   "B4 - - - G5 - - - | E5 - - - C5 - - - | D5 - - - F#5 - - - | A5 - - - - - . . ");
        song.Track(Bass(0.55f * kLevel),
                   "G2 . D3 . G2 . D3 . | C3 . G2 . C3 . E3 . | D3 . A2 . D3 . F#2 . | G2 . D3 . G2 . B2 . | "
                   "G2 . D3 . G2 . B2 . | C3 . G2 . A2 . E2 . | D3 . A2 . D3 . C3 . | G2 . D3 . G2 . . . | "
                   "E2 . B2 . E2 . B2 . | C3 . G2 . C3 . E3 . | D3 . A2 . D3 . F#2 . | G2 . D3 . G2 . B2 . | "
                   "E2 . B2 . E2 . G2 . | A2 . E3 . A2 . C3 . | D3 . A2 . D3 . F#2 . | D3 . A2 . D2 . . . ");
        song.Drum(SoftKick(), "x..x..x.", 0.5f * kLevel);
        song.Drum(Woodblock(900), "..x...x.", 0.5f * kLevel);
        song.Drum(Woodblock(1400), ".......x", 0.3f * kLevel);
        song.Drum(Shaker(), "xxxxxxxx", 0.4f * kLevel);
        return song;
    });
}

}  // namespace Music
