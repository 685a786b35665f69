#include "AudioTestKit.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/Decibels.h"
#include "engine/base/Log.h"

namespace {

TEST_F(AudioTest, PlaysInSilenceForTheClipsLengthWhenThereIsNoDevice) {
    for (AudioOutput asked : {AudioOutput::Silent, AudioOutput::Device}) {
        Restart();
        // A machine without sound answers the device with silence; either way the game must hear the same.
        const AudioOutput opened = Audio::Open(asked);
        if (asked == AudioOutput::Silent) {
            EXPECT_EQ(opened, AudioOutput::Silent);
        }
        AudioSource& source = SourceAt("speaker");
        source.clip = Sine(440, 220);  // half a second
        source.Play();
        Run(0.25);
        EXPECT_TRUE(source.IsPlaying());
        EXPECT_NEAR(source.PlaybackTime(), 0.25, 1e-6);
        Run(0.25);
        EXPECT_FALSE(source.IsPlaying());
    }
    Restart();
    Audio::Open(AudioOutput::Silent);
    SourceAt("speaker").PlayOneShot(Sine(440, 44));
    const AudioClipPtr mix = Record(0.1);
    EXPECT_EQ(mix->Frames(), kRate / 10);
    EXPECT_EQ(Peak(*mix, 0), 0);
}

TEST_F(AudioTest, DecibelVolumesMultiplyThroughTheGroupTree) {
    struct Case {
        float master, music, lobby;
    };
    const Case cases[] = {{0, 0, 0}, {-6, 0, 0}, {-6, -6, 0}, {-3, -6, -9}, {0, 6, -12}, {0, -80, 0}};
    float unchanged = 0;
    for (const Case& c : cases) {
        Restart();
        Audio::Open(AudioOutput::Loopback);
        AudioMixer& top = AudioMixer::Create("Master");
        AudioMixer& music = AudioMixer::Create("Music", top.Master());
        AudioMixerGroup& lobby = music.AddGroup("Lobby");
        music.ExposeVolume("Volume", music.Master());
        top.Master().SetVolume(c.master);
        ASSERT_TRUE(music.SetFloat("Volume", c.music));
        lobby.SetVolume(c.lobby);

        const float expected = Decibels::ToGain(c.master) * Decibels::ToGain(c.music) * Decibels::ToGain(c.lobby);
        EXPECT_NEAR(lobby.EffectiveGain(), expected, 1e-5f);

        AudioSource& source = SourceAt("speaker");
        source.clip = Sine(480, 480);
        source.output = lobby;
        source.volume = 0.5f;
        source.Play();
        const AudioClipPtr mix = Record(0.5);
        // Measured against the first case, whose groups change nothing.
        const float peak = Peak(*mix, 0, kRate / 10);
        if (unchanged == 0) unchanged = peak;
        EXPECT_NEAR(peak, unchanged * expected, 0.02f * unchanged) << c.master << " " << c.music << " " << c.lobby;
    }
    float read = 1;
    AudioMixer& mixer = AudioMixer::Create("Effects");
    EXPECT_FALSE(mixer.SetFloat("Loudness", -10));
    EXPECT_FALSE(mixer.GetFloat("Loudness", read));
    mixer.ExposeVolume("Volume", mixer.Master());
    EXPECT_TRUE(mixer.SetFloat("Volume", -200));
    EXPECT_TRUE(mixer.GetFloat("Volume", read));
    EXPECT_EQ(read, Decibels::kSilent);
}

TEST_F(AudioTest, LoopedClipLoopsSeamlessly) {
    Audio::Open(AudioOutput::Loopback);
    AudioSource& source = SourceAt("speaker");
    source.clip = Sine(480, 24);  // 50 ms, so a second holds twenty seams
    source.loop = true;
    source.Play();
    const AudioClipPtr mix = Record(1);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_LT(source.PlaybackTime(), source.clip->Length());

    // A sine moves at most 2 pi f / rate times its height in a sample; a seam would jump, a gap go quiet.
    const int settled = kRate / 100;
    const float height = Peak(*mix, 0, settled);
    EXPECT_GT(height, 0.1f);
    EXPECT_LT(LargestStep(*mix, 0, settled), 2 * 3.1416f * 480 / kRate * height * 1.02f);
    for (int window = settled; window + 200 < mix->Frames(); window += 100) {
        ASSERT_GT(Peak(*mix, 0, window, window + 200), 0.98f * height) << "quiet at frame " << window;
    }
}

TEST_F(AudioTest, TheLoopbackMixIsTheSameTwice) {
    std::vector<float> chirp(9000);
    for (size_t i = 0; i < chirp.size(); ++i) chirp[i] = 0.4f * std::sin(0.0004f * i * i);
    std::vector<int16_t> first;
    for (int run = 0; run < 2; ++run) {
        Restart();
        Audio::Open(AudioOutput::Loopback);
        // Sources, one-shots, pitch, places, fades and groups, the same in both runs.
        AudioMixerGroup& effects = AudioMixer::Create("Effects").AddGroup("Fx");
        SceneObject& ears = SceneObject::Create("camera");
        ears.Add<AudioListener>();
        ears.SetEuler({0, 30, 0});
        AudioSource& hum = SourceAt("left", {-4, 0, 2});
        hum.clip = Sine(300, 30);
        hum.loop = true;
        hum.spatialBlend = 1;
        hum.pitch = 1.3f;
        hum.output = effects;
        hum.Play();
        hum.FadeVolume(0.2f, 0.4f);
        effects.FadeVolume(-12, 0.6f);
        AudioSource::PlayClipAtPoint(AudioClip::FromFloats("chirp", chirp), {6, 1, 3});
        Run(0.1);
        hum.PlayOneShot(AudioClip::FromFloats("chirp", chirp), 0.7f);

        const AudioClipPtr mix = Record(0.8);
        ASSERT_EQ(mix->Frames(), kRate * 8 / 10);
        EXPECT_GT(Peak(*mix, 0), 0.05f);
        if (run == 0) first = mix->Samples();
        if (run == 1) {
            EXPECT_TRUE(mix->Samples() == first) << "the second run mixed differently";
        }
    }
}

TEST_F(AudioTest, ARecordingBegunLateHearsEachVoiceWhereTheClockHasIt) {
    // Silent for 0.4 s, then a tone: played unheard for 0.6 s, a loop and a one-shot are both in their tones.
    std::vector<float> samples(kRate);
    for (int i = kRate * 4 / 10; i < kRate; ++i) samples[i] = 0.4f * std::sin(0.06f * static_cast<float>(i));
    const AudioClipPtr late = AudioClip::FromFloats("late", samples);
    for (const bool looped : {true, false}) {
        SCOPED_TRACE(looped ? "loop" : "one-shot");
        Restart();
        Audio::Open(AudioOutput::Loopback);
        AudioSource& source = SourceAt("speaker");
        if (looped) {
            source.clip = late;
            source.loop = true;
            source.Play();
        } else {
            source.PlayOneShot(late);
        }
        Run(0.6);
        const AudioClipPtr mix = Record(0.2);
        EXPECT_GT(Peak(*mix, 0, 0, kRate / 20), 0.1f) << "the recording began at the clip's start";
        EXPECT_GT(Peak(*mix, 0, kRate / 10, kRate / 5), 0.1f);
    }

    // Quietened while unheard, a voice is silent in the next recording: nothing of how it last sounded is left.
    Restart();
    Audio::Open(AudioOutput::Loopback);
    AudioSource& hum = SourceAt("speaker");
    hum.clip = Sine(480, 48);
    hum.loop = true;
    hum.Play();
    EXPECT_GT(Peak(*Record(0.2), 0), 0.1f);
    hum.volume = 0;
    Run(0.5);
    EXPECT_LT(Peak(*Record(0.2), 0), 1e-3f);
}

TEST_F(AudioTest, AClipPlayedWhileTheGameIsSuspendedWaits) {
    Audio::Open(AudioOutput::Loopback);
    AudioSource& source = SourceAt("speaker");
    source.clip = Sine(480, 240);
    Engine::Suspend();
    source.Play();
    AudioClipPtr mix = Record(0.5);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(source.PlaybackTime(), 0);
    EXPECT_EQ(Peak(*mix, 0), 0);

    Engine::Resume();
    mix = Record(0.25);
    EXPECT_GT(Peak(*mix, 0), 0.1f);
    EXPECT_NEAR(source.PlaybackTime(), 0.25, 1e-6);

    // Suspended mid-way, it holds where it was and then plays out the rest.
    Engine::Suspend();
    mix = Record(0.5);
    EXPECT_EQ(Peak(*mix, 0, kRate / 50), 0);
    EXPECT_NEAR(source.PlaybackTime(), 0.25, 1e-6);
    Engine::Resume();
    Run(0.3);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, ASoundToTheRightIsLouderOnTheRightAndFainterFarOff) {
    Audio::Open(AudioOutput::Loopback);
    SceneObject& ears = SceneObject::Create("camera");
    ears.Add<AudioListener>();
    // Turned to face +X, the listener has +Z on its left.
    ears.SetEuler({0, 90, 0});
    AudioSource& near = SourceAt("near", {0, 0, -2});
    near.clip = Sine(480, 480);
    near.spatialBlend = 1;
    near.minDistance = 2;
    near.Play();
    AudioClipPtr mix = Record(0.3);
    EXPECT_GT(Peak(*mix, 1), 2 * Peak(*mix, 0));
    const float nearPeak = Peak(*mix, 1);

    near.Object().SetPosition({0, 0, -8});
    mix = Record(0.3);
    EXPECT_NEAR(Peak(*mix, 1, kRate / 10), nearPeak / 4, 0.02f);

    // Flat, it sounds the same on both sides wherever it is.
    near.spatialBlend = 0;
    mix = Record(0.3);
    EXPECT_NEAR(Peak(*mix, 0, kRate / 10), Peak(*mix, 1, kRate / 10), 0.005f);
}

TEST_F(AudioTest, FadesMoveVolumesAndCanStopTheSource) {
    Audio::Open(AudioOutput::Silent);
    AudioSource& source = SourceAt("music");
    source.clip = Sine(480, 480);
    source.loop = true;
    source.Play();
    source.FadeVolume(0, 1, FadeEnd::Stop);
    Run(0.5);
    EXPECT_NEAR(source.volume, 0.5f, 0.02f);
    EXPECT_TRUE(source.IsPlaying());
    Run(0.55);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_FALSE(source.IsFading());

    AudioMixerGroup& group = AudioMixer::Create("Music").Master();
    group.FadeVolume(-20, 0.5f);
    Run(0.25);
    EXPECT_NEAR(group.Volume(), -10, 0.5f);
    group.SetVolume(-3);
    Run(0.5);
    EXPECT_EQ(group.Volume(), -3);
}

TEST_F(AudioTest, SoundEndsWithItsSourcesObject) {
    Audio::Open(AudioOutput::Silent);
    AudioSource& source = SourceAt("speaker");
    source.clip = Sine(480, 480);
    source.Play();
    source.Object().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(Log::CountRecent("cannot play while it is inactive"), 1);

    source.Object().SetActive(true);
    source.playOnActivate = true;
    source.Object().SetActive(false);
    source.Object().SetActive(true);
    EXPECT_TRUE(source.IsPlaying());
    source.PlayOneShot(Sine(480, 480));
    source.Pause();
    EXPECT_TRUE(source.IsPlaying());  // the one-shot goes on
    source.Object().DestroyNow();
    Step();
}

}  // namespace

namespace {

TEST_F(AudioTest, ALoopAsLongAsAWholeNumberOfFramesKeepsLooping) {
    // Frames of 1/60 s add up to the end of such a clip within a rounding error, which must not end the loop.
    Audio::Open(AudioOutput::Silent);
    AudioSource& source = SourceAt("speaker");
    source.clip = Sine(480, 48);  // 100 ms: six frames
    source.loop = true;
    source.Play();
    Run(2);
    EXPECT_TRUE(source.IsPlaying());
}

}  // namespace

namespace {

TEST_F(AudioTest, ASoundCutOffOrTakenUpAgainMidWayMakesNoClick) {
    struct Case {
        const char* how;
        void (*cut)(AudioSource&);
        void (*then)(AudioSource&);
        int voices;  // heard together at the cut
    };
    const auto nothing = [](AudioSource&) {};
    const Case cases[] = {
        {"stopped", [](AudioSource& source) { source.Stop(); }, nothing, 1},
        {"paused and unpaused", [](AudioSource& source) { source.Pause(); },
         [](AudioSource& source) { source.UnPause(); }, 1},
        {"played again", [](AudioSource& source) { source.Play(); }, nothing, 2},
        {"the game suspended and resumed", [](AudioSource&) { Engine::Suspend(); },
         [](AudioSource&) { Engine::Resume(); }, 1},
        {"its object gone", [](AudioSource& source) { source.Object().DestroyNow(); }, nothing, 1},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.how);
        Audio::Open(AudioOutput::Loopback);
        SceneObject& speaker = SceneObject::Create("speaker");
        const Ref<SceneObject> alive = speaker;
        AudioSource& source = speaker.Add<AudioSource>();
        source.clip = Sine(317, 317, 0.8f);  // cut off mid-wave, not on a whole number of periods
        source.Play();
        Audio::StartRecording();
        Run(0.105);
        test.cut(source);
        Run(0.1);
        if (alive) test.then(source);
        Run(0.1);
        const AudioClipPtr mix = Audio::StopRecording();
        if (alive) speaker.DestroyNow();
        // No step steeper than the sines' own, with room for the device's rounding: the device stopping or pausing
        // a source dead, mid-wave, would jump by nearly the sine's height.
        const float height = Peak(*mix, 0, 0, kRate / 10);
        ASSERT_GT(height, 0.1f);
        EXPECT_LT(LargestStep(*mix, 0), test.voices * 2 * 3.1416f * 317 / kRate * height * 1.1f);
    }
}

}  // namespace
