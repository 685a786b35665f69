/*
 * Renders short effects and tunes with the synthesiser and measures the 16-bit samples that come
 * out: peaks, steps between neighbours, length, and loudness at given times. The functions at the
 * top build clips afresh at every call, so the tests share no state but the output folder, where
 * some leave WAV files to listen to. Where the ear would judge a click, the tests compare steps
 * between neighbouring samples, as shares of full scale.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/audio/WavFile.h"
#include "engine/audio/synth/Drums.h"
#include "engine/audio/synth/Limiter.h"
#include "engine/audio/synth/Note.h"
#include "engine/audio/synth/Song.h"

namespace {

// Samples a second. The synthesised clips are indexed one sample to a frame, so kRate / 1000
// samples last about a millisecond.
constexpr int kRate = AudioClip::kDefaultRate;

// The kind of sounds the game is made of, written as content would write them.

AudioClipPtr CoinPickUp() {
    return Sound()
        .Add(Tone(Wave::Square).Note("B5").Duty(0.25f).Hold(0.06f).Release(0.01f).Volume(0.35f))
        .Then(Tone(Wave::Square).Note("E6").Duty(0.25f).Hold(0.08f).Release(0.25f).Volume(0.35f))
        .ToClip("coin");
}

AudioClipPtr Jump() {
    return Sound()
        .Add(Tone(Wave::Square, 220).SweepTo(660).Duty(0.4f).Hold(0.14f).Release(0.06f).LowPass(3500).Volume(0.4f))
        .ToClip("jump");
}

AudioClipPtr ToyGunShot() {
    return Sound()
        .Add(Tone(Wave::Noise).Hold(0.02f).Decay(0.05f, 0.3f).Release(0.12f).LowPass(6000).FilterTo(500).Volume(0.7f))
        .Add(Tone(Wave::Sine, 320).SweepTo(60).Fm(1.5f, 3, 0.04f).Hold(0.05f).Release(0.1f).Volume(0.6f))
        .ToClip("pop gun");
}

// ATuneLoopsWithoutASeam expects sixteen beats at 132 a minute, so a change of tempo or of the
// number of bars here must be made there too.
AudioClipPtr CheerfulLoop() {
    const Tone lead = Tone(Wave::Square).Duty(0.3f).Decay(0.1f, 0.5f).Release(0.08f).Vibrato(5, 8).Volume(0.22f);
    const Tone bass = Tone(Wave::Triangle).Decay(0.2f, 0.7f).Release(0.06f).Volume(0.45f);
    const Tone pad = Tone(Wave::Saw).Attack(0.05f).Release(0.3f).LowPass(1400).Volume(0.08f);
    Song song(132);
    song.Track(lead, "E5 G5 C6 G5 | A5 - G5 E5 | F5 A5 C6 A5 | G5 - - . ");
    song.Track(bass, "C3 . G2 . | A2 . E2 . | F2 . C3 . | G2 . B2 . ");
    song.Track(pad, "C4+E4+G4 - - - | A3+C4+E4 - - - | F3+A3+C4 - - - | G3+B3+D4 - - - ");
    song.Drum(Drums::Kick(), "x...x...").Drum(Drums::Snare(), "..x...x.").Drum(Drums::Hat(), "xxxxxxxX");
    song.Drum(Drums::Clap(), "........|........|........|......x.", 0.6f);
    return song.ToLoop("cheerful");
}

// The samples are widened to int before the subtraction, so a jump from one end of the range to
// the other cannot overflow. `i` must be at least 1. A move from 0 to 3277 gives about 0.1.
float Step(const std::vector<int16_t>& s, size_t i) {
    return std::abs(s[i] - s[i - 1]) / 32767.0f;
}

/// The largest step between neighbours in [from, to).
float LargestStep(const std::vector<int16_t>& s, size_t from, size_t to) {
    float largest = 0;
    // Starting at 1 keeps a `from` of 0 from reading before the first sample. A later `from` also
    // counts the step into it from the sample before.
    for (size_t i = std::max<size_t>(from, 1); i < to; ++i) largest = std::max(largest, Step(s, i));
    return largest;
}

// The folder named by the environment variable goes first, the temporary folder is the fallback.
// Missing parents are created too, and a folder that already exists is left as it is.
std::filesystem::path OutputFolder() {
    const char* asked = std::getenv("TIPTOE_SOUND_DIR");
    std::filesystem::path folder = asked ? asked : std::filesystem::path(testing::TempDir()) / "tiptoe-sounds";
    std::filesystem::create_directories(folder);
    return folder;
}

TEST(SynthTest, EffectsStayBelowFullScaleAndStartAndEndInSilence) {
    for (const AudioClipPtr& clip : {CoinPickUp(), Jump(), ToyGunShot()}) {
        SCOPED_TRACE(clip->Name());
        // Written before the checks, so a clip that fails them can still be listened to.
        WavFile::Write(OutputFolder() / (clip->Name() + ".wav"), *clip);
        const std::vector<int16_t>& s = clip->Samples();
        // An assertion, since the window at the end is found by subtracting from the unsigned
        // size, which would wrap round for a clip shorter than that window.
        ASSERT_GT(clip->Length(), 0.1);
        EXPECT_LT(clip->Length(), 0.6);
        // The allowance is about three 16-bit steps of 1/32767, enough for rounding to whole
        // samples.
        EXPECT_LE(clip->Peak(), Limiter::kCeiling + 1e-4f);
        EXPECT_GT(clip->Peak(), 0.2f);
        EXPECT_EQ(s.front(), 0);
        EXPECT_EQ(s.back(), 0);
        // The first and last milliseconds rise from and fall to silence, in no big step.
        EXPECT_LT(LargestStep(s, 0, kRate / 1000), 0.1f);
        EXPECT_LT(LargestStep(s, s.size() - kRate / 1000, s.size()), 0.05f);
    }
}

TEST(SynthTest, ATuneLoopsWithoutASeam) {
    const AudioClipPtr loop = CheerfulLoop();
    WavFile::Write(OutputFolder() / "cheerful.wav", *loop);
    const std::vector<int16_t>& s = loop->Samples();
    // Four bars of four beats at 132 a minute, to the sample.
    EXPECT_EQ(s.size(), static_cast<size_t>(std::lround(16 * 60.0 / 132 * kRate)));
    EXPECT_LE(loop->Peak(), Limiter::kCeiling + 1e-4f);
    EXPECT_GT(loop->Peak(), 0.3f);

    // Round the seam the wave moves as it does anywhere near there: no click, no drop to silence.
    const float seam = std::abs(s.front() - s.back()) / 32767.0f;
    // Five milliseconds on either side of the seam serve as the measure of how fast the wave moves
    // there.
    const size_t near = kRate / 200;
    const float around = std::max(LargestStep(s, 1, near), LargestStep(s, s.size() - near, s.size()));
    // The seam may be half as steep again as its surroundings: where the largest step is 0.02, up
    // to 0.031 passes.
    EXPECT_LE(seam, around * 1.5f + 1e-3f);
    // A loop silent at both ends would have a seam of 0 and pass the check above, so sound is
    // asked for here.
    EXPECT_GT(around, 0.001f) << "the tune is silent at its seam, where the notes ringing past the end belong";
}

TEST(SynthTest, TheSequencerPlacesNotesOnTheirSteps) {
    // At 120 a minute and two steps a beat a step lasts a quarter of a second.
    Song song(120, 4, 2);
    // Eight steps make two seconds: A4 from 0 to 0.25, rests up to 1, A5 from 1 to 1.75, a rest to
    // the end. The quiet stretch is measured from 0.25 on, so the release has to end within the
    // note's own step.
    song.Track(Tone(Wave::Sine).Release(0.01f), "A4 . . . A5 - - .");
    const AudioClipPtr clip = song.ToClip("steps");
    const std::vector<int16_t>& s = clip->Samples();
    // The peak between two times in seconds, as a share of full scale. `to` must not lie past the
    // clip's end, as the index is not checked.
    const auto loudness = [&](double from, double to) {
        int peak = 0;
        for (size_t i = from * kRate; i < to * kRate; ++i) peak = std::max(peak, std::abs(static_cast<int>(s[i])));
        return peak / 32767.0f;
    };
    EXPECT_GT(loudness(0.0, 0.2), 0.3f);
    EXPECT_LT(loudness(0.25, 0.95), 0.01f);
    EXPECT_GT(loudness(1.05, 1.6), 0.3f);  // held over three steps
    EXPECT_LT(loudness(1.75, 1.95), 0.01f);

    EXPECT_FLOAT_EQ(Note::Hertz("A4"), 440);
    // Nine semitones below A4: 440 * 2^(-9/12) is about 261.63.
    EXPECT_NEAR(Note::Hertz("C4"), 261.63f, 0.01f);
    EXPECT_FLOAT_EQ(Note::Hertz("A#3"), Note::Hertz("Bb3"));
    // Among these are a letter outside A to G, a missing octave, an octave of two digits and a
    // small letter.
    for (const char* wrong : {"H4", "C", "C#", "C44", "c4", ""}) {
        EXPECT_THROW(Note::Hertz(wrong), std::invalid_argument) << wrong;
    }
    // A hold prolongs the note before it, and here there is none.
    EXPECT_THROW(Song(120).Track(Tone(Wave::Sine), "- C4"), std::invalid_argument);
}

TEST(SynthTest, TheLimiterHoldsLoudLayersUnderTheCeilingWithoutClicks) {
    Sound loud;
    for (const char* note : {"C4", "E4", "G4", "C5"}) loud.Add(Tone(Wave::Saw).Note(note).Hold(0.3f).Volume(0.9f));
    std::vector<float> raw(kRate / 2);
    // The sum comes out here unlimited, which the peak above 1.5 confirms. Were it not that loud,
    // the checks on the limited clip would prove nothing.
    loud.AddTo(raw, kRate);
    float rawPeak = 0;
    for (float v : raw) rawPeak = std::max(rawPeak, std::abs(v));
    ASSERT_GT(rawPeak, 1.5f);

    const AudioClipPtr clip = loud.ToClip("chord");
    EXPECT_LE(clip->Peak(), Limiter::kCeiling + 1e-4f);
    // The level is turned down ahead of the peaks rather than the peaks cut off: the wave keeps its shape.
    const std::vector<int16_t>& s = clip->Samples();
    // One unit below the ceiling, so that samples rounded down still count as touching it.
    const int ceiling = static_cast<int>(Limiter::kCeiling * 32767) - 1;
    int flat = 0;
    // Counts samples at the ceiling that repeat the one before, so a flat run of n adds n - 1.
    // Peaks cut off would leave long runs, while a rounded top may repeat a few times.
    for (size_t i = 1; i < s.size(); ++i) flat += std::abs(s[i]) >= ceiling && s[i] == s[i - 1];
    EXPECT_LT(flat, 20);
}

TEST(SynthTest, AWavFileHoldsTheClipAsWritten) {
    // Two frames of interleaved left and right: 0 and 1000, then -1000 and 32767.
    const AudioClip clip("pair", {0, 1000, -1000, 32767}, 2, 22050);
    const std::filesystem::path file = OutputFolder() / "pair.wav";
    WavFile::Write(file, clip);
    std::ifstream in(file, std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), {});
    // A header of 44 bytes and four samples of two bytes. The assertion also guards the fixed
    // indices below.
    ASSERT_EQ(bytes.size(), 44u + 8);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RIFF");
    EXPECT_EQ(bytes[22], 2);                       // channels
    // Low byte first: 34 + 86 * 256 = 22050. Two bytes are enough for a rate below 65536.
    EXPECT_EQ(bytes[24] | bytes[25] << 8, 22050);  // rate
    EXPECT_EQ(static_cast<int16_t>(bytes[46] | bytes[47] << 8), 1000);
    // The bytes join to 64536, which the cast to 16 bits turns back into -1000.
    EXPECT_EQ(static_cast<int16_t>(bytes[48] | bytes[49] << 8), -1000);
}

}  // namespace
