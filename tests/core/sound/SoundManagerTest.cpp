/*
 * Drives the sound manager through game time and checks mixer levels, clip names, playback
 * positions and the recorded mix. The music tests follow one path: the lobby loop starts on the
 * first frame, a level opens with the sting, and three seconds later one of the in-game loops
 * takes over unless a stop or the lobby comes first. The lengths passed to Run fall just before or
 * just after such a change, so they must move with the manager's waits and fades. Other tests
 * cover the stored settings, the choice of sounds by role, and the building of manager and data
 * from one resource.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "SoundFixture.h"
#include "core/sound/SoundSettings.h"
#include "engine/base/Log.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/time/Time.h"

namespace {

// Lets the cases below give roles as plain sums of bits.
Role RoleOf(int32_t bits) {
    return static_cast<Role>(bits);
}

TEST_F(SoundTest, SettingsAreStoredAsOneOrZeroAndReadOnUntilTurnedOff) {
    KeyValueStore& store = KeyValueStore::Current();
    EXPECT_TRUE(SoundSettings::GetSoundSetting());
    EXPECT_TRUE(SoundSettings::GetMusicSetting());
    EXPECT_TRUE(SoundSettings::GetVibrationSetting());
    EXPECT_FALSE(store.Has("SoundSetting")) << "a read writes nothing";

    SoundSettings::SetVibrationSetting(false);
    // The fallback of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(store.GetInt("VibrationSetting", -1), 0);
    EXPECT_TRUE(SoundSettings::GetSoundSetting());
    SoundSettings::SetMusicSetting(false);
    EXPECT_EQ(store.GetInt("MusicSetting", -1), 0);
    EXPECT_FALSE(SoundSettings::GetMusicSetting());
    SoundSettings::SetMusicSetting(true);
    EXPECT_EQ(store.GetInt("MusicSetting", -1), 1);
    // Only 1 is on.
    store.SetInt("SoundSetting", 2);
    EXPECT_FALSE(SoundSettings::GetSoundSetting());
}

TEST_F(SoundTest, AppliesTheStoredSettingsOnItsFirstFrame) {
    struct Case {
        bool sound, music;
        float effects, musicLevel;
    };
    for (const Case& c :
         {Case{true, true, 0, 0}, Case{false, true, -80, 0}, Case{true, false, 0, -80}, Case{false, false, -80, -80}}) {
        SCOPED_TRACE(testing::Message() << "sound " << c.sound << ", music " << c.music);
        // Each case starts afresh: the output is opened again after the restart, and the settings
        // are stored before Build, because its first frame applies them.
        Restart();
        Audio::Open(AudioOutput::Loopback);
        SoundSettings::SetSoundSetting(c.sound);
        SoundSettings::SetMusicSetting(c.music);
        SoundManager& sound = Build();
        EXPECT_EQ(Volume(sound.fxMixer), c.effects);
        // The background effects follow the sound setting, not the music setting.
        EXPECT_EQ(Volume(sound.bgFxMixer), c.effects);
        EXPECT_EQ(Volume(sound.bgMixer), c.musicLevel);
        EXPECT_FALSE(sound.isPlayFootStep);
        EXPECT_EQ(sound.bgMusic->clip->Name(), "lobby");
        EXPECT_TRUE(sound.bgMusic->loop);
        EXPECT_TRUE(sound.bgMusic->IsPlaying());
    }
}

TEST_F(SoundTest, SwitchesSetTheGroupsInDecibels) {
    SoundManager& sound = Build();
    sound.SettingFxSound(false);
    EXPECT_EQ(Volume(sound.fxMixer), SoundManager::MinLevel);
    EXPECT_EQ(Volume(sound.bgFxMixer), SoundManager::MinLevel);
    EXPECT_EQ(Volume(sound.bgMixer), SoundManager::MaxLevel) << "sound off leaves the music";
    sound.SettingMusic(false);
    EXPECT_EQ(Volume(sound.bgMixer), SoundManager::MinLevel);
    sound.SettingFxSound(true);
    EXPECT_EQ(Volume(sound.fxMixer), SoundManager::MaxLevel);
    EXPECT_EQ(Volume(sound.bgMixer), SoundManager::MinLevel);

    // In game the music sits lower, unless it is off.
    struct Case {
        bool music, inGame;
        float level;
    };
    for (const Case& c :
         {Case{true, true, -6}, Case{true, false, 0}, Case{false, true, -80}, Case{false, false, -80}}) {
        // SettingMusicIngame takes only the in-game flag and goes by the stored music setting, so
        // that is written first.
        SoundSettings::SetMusicSetting(c.music);
        sound.SettingMusicIngame(c.inGame);
        EXPECT_EQ(Volume(sound.bgMixer), c.level) << "music " << c.music << ", in game " << c.inGame;
    }
}

TEST_F(SoundTest, EffectsAreMutedWithTheSoundSettingAndTheMusicIsNot) {
    SoundManager& sound = Build();
    // The music has to fade out first; otherwise it would be in the recordings and hide whether
    // the effects are muted.
    sound.StopMusic();
    Run(1.2);
    ASSERT_FALSE(sound.bgMusic->IsPlaying());

    const auto effectsPeak = [&](bool on) {
        // One recording covers three ways to play an effect: the button, a sound at a point and
        // the background effects source. At 0.15 s it outlasts each 0.1 s tone.
        sound.SettingFxSound(on);
        sound.PlaySoundButton();
        sound.PlayFxSoundAt(SoundTest::Tone("at a point", 500, 0.1f), {3, 0, 4});
        sound.PlayBgfxSound(SoundTest::Tone("ride", 300, 0.1f), false);
        return Peak(*Record(0.15));
    };
    EXPECT_GT(effectsPeak(true), 0.1f);
    // Exactly 0, so a single effect that got past the muted groups would fail this.
    EXPECT_EQ(effectsPeak(false), 0);

    sound.PlayMusic(true);
    Run(0.6);
    EXPECT_GT(Peak(*Record(0.2)), 0.1f) << "the music still plays with sound off";
}

TEST_F(SoundTest, ReturningToTheLobbyKeepsItsLoopPlaying) {
    SoundManager& sound = Build();
    Run(2);
    const double played = sound.bgMusic->PlaybackTime();
    ASSERT_GT(played, 1.9);
    // Stands for a fade that is under way: the lobby must bring the volume back to full without
    // starting the clip again.
    sound.bgMusic->volume = 0.3f;
    sound.PlayMusic(true);
    EXPECT_EQ(sound.bgMusic->clip->Name(), "lobby");
    EXPECT_GE(sound.bgMusic->PlaybackTime(), played) << "it did not start again";
    Run(0.5);
    EXPECT_FLOAT_EQ(sound.bgMusic->volume, 1);

    // Once stopped, the lobby starts it again from its beginning, faded in.
    sound.StopMusic();
    Run(1.1);
    ASSERT_FALSE(sound.bgMusic->IsPlaying());
    sound.PlayMusic(true);
    EXPECT_TRUE(sound.bgMusic->IsPlaying());
    EXPECT_EQ(sound.bgMusic->volume, 0);
    Run(0.25);
    // The fade in takes half a second, so a quarter of a second in, the volume is about half.
    EXPECT_NEAR(sound.bgMusic->volume, 0.5f, 0.05f);
}

TEST_F(SoundTest, InGameMusicOpensWithTheStingAndLoopsAfterThreeSeconds) {
    SoundManager& sound = Build();
    sound.PlayMusic(false);
    EXPECT_EQ(sound.bgMusic->clip->Name(), "sting");
    EXPECT_FALSE(sound.bgMusic->loop);
    // The sting is 2.5 s long and already over by now, but its clip stays in place until the three
    // seconds are up.
    Run(2.9);
    EXPECT_EQ(sound.bgMusic->clip->Name(), "sting");
    Run(0.2);
    const std::string loop = sound.bgMusic->clip->Name();
    EXPECT_TRUE(loop == "in game 1" || loop == "in game 2") << loop;
    EXPECT_TRUE(sound.bgMusic->loop);
    EXPECT_LT(sound.bgMusic->volume, 0.5f) << "the loop fades in";
    // Longer than the 4.01 s tune, so it can only still be playing if it loops.
    Run(5);
    EXPECT_TRUE(sound.bgMusic->IsPlaying());
    EXPECT_EQ(sound.bgMusic->clip->Name(), loop);

    // Both loops come up over a number of levels.
    bool heard[2] = {};
    // With an even choice between two tunes, hearing only one of them in 20 levels has a chance of
    // about 1 in 500,000.
    for (int level = 0; level < 20; ++level) {
        sound.PlayMusic(false);
        Run(3.1);
        // The comparison serves as the index: 1 for the second tune, 0 for the first.
        heard[sound.bgMusic->clip == sound.Get<SoundData>()->bgmInGames[1]] = true;
    }
    EXPECT_TRUE(heard[0] && heard[1]);
}

TEST_F(SoundTest, APauseDuringTheStingDoesNotHoldTheLoopBack) {
    SoundManager& sound = Build();
    sound.PlayMusic(false);
    Run(1);
    Time::SetScale(0);
    // Game time stands still, yet with the second before it this passes the three seconds, so the
    // wait must not run on scaled time.
    Run(2.1);
    EXPECT_TRUE(sound.bgMusic->loop) << "the loop follows the sting while the game is paused";
    EXPECT_TRUE(sound.bgMusic->IsPlaying());
    Time::SetScale(1);
}

TEST_F(SoundTest, TheLobbyWithinThreeSecondsCancelsTheInGameLoop) {
    SoundManager& sound = Build();
    sound.PlayMusic(false);
    Run(1);
    sound.PlayMusic(true);
    // Without the cancel, the in-game loop would take over two seconds into this run.
    Run(3);
    EXPECT_EQ(sound.bgMusic->clip->Name(), "lobby");
    // A position of three seconds shows that the lobby tune started from its beginning and was not
    // started again since.
    EXPECT_NEAR(sound.bgMusic->PlaybackTime(), 3, 0.05);
}

TEST_F(SoundTest, RevivingRestartsTheStingAndItsWait) {
    SoundManager& sound = Build();
    // A level lost within three seconds: the loop that was due does not start on the lose screen.
    sound.PlayMusic(false);
    Run(2);
    sound.StopMusic();
    // Comes to 3.5 s after the sting began, past the moment the loop was due.
    Run(1.5);
    EXPECT_FALSE(sound.bgMusic->IsPlaying());
    sound.PlaySoundRevive();
    EXPECT_EQ(sound.bgMusic->clip->Name(), "sting");
    EXPECT_EQ(sound.bgMusic->PlaybackTime(), 0);
    // The three seconds count anew from the revival, so the sting's clip must still be in place.
    Run(2.9);
    EXPECT_EQ(sound.bgMusic->clip->Name(), "sting");
    Run(0.2);
    EXPECT_TRUE(sound.bgMusic->loop);
}

TEST_F(SoundTest, AnEmptyLoopListLeavesSilenceAfterTheSting) {
    SoundManager& sound = Build();
    sound.Get<SoundData>()->bgmInGames.clear();
    sound.PlayMusic(false);
    // The sting ends by itself at 2.5 s, and with nothing to choose from no clip follows.
    Run(3.1);
    EXPECT_FALSE(sound.bgMusic->IsPlaying());
}

TEST_F(SoundTest, MusicAndRideLoopsFadeOutAndStop) {
    SoundManager& sound = Build();
    sound.PlayBgfxSound(Tone("ride", 300, 1.01f), true);
    EXPECT_TRUE(sound.bgFxSound->loop);
    // The ride tone is 1.01 s long, so only its loop keeps it playing this far.
    Run(1.5);
    EXPECT_TRUE(sound.bgFxSound->IsPlaying());
    EXPECT_EQ(sound.bgFxSound->volume, 1);

    sound.StopMusic();
    sound.StopBgfxSound();
    // The two fades differ in length: the ride is gone within 0.3 s, while the music takes about a
    // second.
    Run(0.15);
    EXPECT_GT(sound.bgFxSound->volume, 0);
    Run(0.15);
    EXPECT_FALSE(sound.bgFxSound->IsPlaying());
    EXPECT_TRUE(sound.bgMusic->IsPlaying());
    Run(0.75);
    EXPECT_FALSE(sound.bgMusic->IsPlaying());

    // A ride that starts again while its loop fades takes over at full volume.
    sound.PlayBgfxSound(Tone("ride", 300, 1.01f), true);
    sound.StopBgfxSound();
    Run(0.1);
    // Comes 0.1 s into the fade. If that fade ran on, it would pull the new clip's volume down and
    // stop it before the checks.
    sound.PlayBgfxSound(Tone("ride end", 200, 1), false);
    Run(0.5);
    EXPECT_TRUE(sound.bgFxSound->IsPlaying());
    EXPECT_EQ(sound.bgFxSound->volume, 1);
}

TEST_F(SoundTest, PicksTheSoundsOfTheCharactersKind) {
    SoundManager& sound = Build();
    const SoundData& data = *sound.Get<SoundData>();
    // The side bits are not needed, as 256 alone finds daddy's sounds. With the bits of both Baby
    // and Mommy set, 8 | 32, baby's sounds win.
    struct Case {
        int32_t role;
        const char* win;
    };
    // Hider | Manual | Baby; Seeker | Daddy; Seeker | DaddySpy; Seeker | DaddyBeggar; DaddyThief; Seeker | Mommy.
    for (const Case& c : {Case{13, "baby win"}, Case{18, "daddy win"}, Case{66, "daddy win"}, Case{130, "daddy win"},
                          Case{256, "daddy win"}, Case{34, "mommy win"}, Case{8 | 32, "baby win"}}) {
        EXPECT_EQ(data.GetCharacterSound(RoleOf(c.role)).win->Name(), c.win) << c.role;
    }
    struct Failure {
        int32_t role;
        const char* message;
    };
    // A side or Manual alone names no kind of character, so the lookup throws, and the message
    // lists the names of the bits that are set.
    for (const Failure& f : {Failure{0, "NotSet's end sound is not assigned!"},
                             Failure{5, "Hider, Manual's end sound is not assigned!"}}) {
        try {
            data.GetCharacterSound(RoleOf(f.role));
            ADD_FAILURE() << f.role << " gave a sound";
        } catch (const std::out_of_range& failure) {
            EXPECT_STREQ(failure.what(), f.message);
        }
    }
}

TEST_F(SoundTest, ButtonsAndTheWheelPlayOverEachOtherAndTheRewardOnlyLogs) {
    SoundManager& sound = Build();
    sound.StopMusic();
    Run(1.1);
    sound.PlaySoundButton();
    sound.PlaySoundSpin();
    sound.PlaySoundButton();
    EXPECT_TRUE(sound.fxSound->IsPlaying());
    // Half as long as the button tone, so all three sounds overlap throughout the recording.
    const AudioClipPtr mix = Record(0.05);
    // One tone reaches a channel at about 0.35; three add up, and the master bus keeps them below full scale.
    EXPECT_GT(Peak(*mix), 0.45f) << "three one-shots add up";
    EXPECT_LT(Peak(*mix), 0.89f) << "and do not clip";
    // Carries on past the end of the spin tone, the longest of the three at 0.5 s.
    Run(0.5);
    EXPECT_FALSE(sound.fxSound->IsPlaying());

    // Compared with the count before, so earlier messages of the same text do not matter.
    const int before = Log::CountRecent("No reward sound");
    sound.PlaySoundReward();
    sound.PlaySoundInvisible(3);
    EXPECT_EQ(Log::CountRecent("No reward sound"), before + 1);
    EXPECT_FALSE(sound.fxSound->IsPlaying());
    EXPECT_TRUE(sound.IsOnVibration());
    // A key apart from VibrationSetting; IsOnVibration gave true while nothing was stored under
    // it.
    KeyValueStore::Current().SetInt("OnVibration", 0);
    EXPECT_FALSE(sound.IsOnVibration());
}

TEST_F(SoundTest, BothAreBuiltFromOneResourceWhenNoSceneHoldsThem) {
    // This only defines the resource. The first call to Instance builds it, as no scene object
    // holds a manager yet.
    Resources::Define("SoundManager", Template("sound", &SoundTest::Recipe));
    const Ref<SoundManager> manager = SoundManager::Instance();
    ASSERT_TRUE(manager);
    EXPECT_EQ(manager->Object().Name(), "SoundManager");
    const Ref<SoundData> data = SoundData::Instance();
    ASSERT_TRUE(data);
    // One object carries both, so asking for the data found what the manager's call had built and
    // did not build a second one.
    EXPECT_EQ(&manager->Object(), &data->Object());
    Step();
    EXPECT_TRUE(manager->bgMusic->IsPlaying());
}

}  // namespace
