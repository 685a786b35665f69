/*
 * Builds a sound player on a loopback output, with generated sine tones as its clips, so that
 * tests can tell by name what plays and measure how loud the mix is. Build creates the root
 * object, lets Recipe attach the manager, its sources, mixers and data, and steps one frame before
 * it hands the manager back. Record runs the game between the start and the stop of a recording,
 * and Peak measures the clip that comes out.
 */
#pragma once

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "core/sound/SoundData.h"
#include "core/sound/SoundManager.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioMixer.h"
#include "support/EngineTest.h"

/// A sound player wired as content wires it, over a table of plain tones that tell apart which clip sounds.
class SoundTest : public EngineTest {
protected:
    // Opened before Build, because the manager starts its music on the first frame.
    SoundTest() { Audio::Open(AudioOutput::Loopback); }

    /// A sine of whole periods, `seconds` long, so that it loops cleanly.
    static AudioClipPtr Tone(std::string name, float hertz, float seconds) {
        const int frames = static_cast<int>(std::lround(seconds * Audio::kMixRate));
        // The pitch gives way to the length: 220 Hz over 8.01 s is 1762.2 periods, rounded to
        // 1762, so the end of the clip leads into its start without a jump.
        const int periods = static_cast<int>(std::lround(hertz * seconds));
        std::vector<float> samples(frames);
        for (int i = 0; i < frames; ++i) {
            samples[i] = 0.5f * std::sin(2 * std::numbers::pi_v<float> * periods * i / frames);
        }
        return AudioClip::FromFloats(std::move(name), samples);
    }

    static void Recipe(SceneObject& root) {
        SoundManager& manager = root.Add<SoundManager>();
        // The groups come before the sources, which take their output as they are made.
        manager.fxMixer = Group("Effects");
        manager.bgMixer = Group("Music");
        manager.bgFxMixer = Group("Background effects");
        manager.bgMusic = Source(root, "Music", manager.bgMixer);
        manager.fxSound = Source(root, "Effects", manager.fxMixer);
        manager.fxSoundFootStep = Source(root, "Footsteps", manager.fxMixer);
        manager.bgFxSound = Source(root, "Ride", manager.bgFxMixer);

        SoundData& data = root.Add<SoundData>();
        // Tunes are never a whole number of frames long.
        data.bgmLoop = Tone("lobby", 220, 8.01f);
        // Shorter than the three seconds after which the in-game loop follows.
        data.bgmStart = Tone("sting", 330, 2.5f);
        data.bgmInGames = {Tone("in game 1", 440, 4.01f), Tone("in game 2", 550, 4.01f)};
        data.fxButton = Tone("button", 880, 0.1f);
        data.AudioSpinWheel = Tone("spin", 660, 0.5f);
        data.baby.win = Tone("baby win", 990, 0.3f);
        data.daddy.win = Tone("daddy win", 770, 0.3f);
        data.mommy.win = Tone("mommy win", 1100, 0.3f);
    }

    /// Builds the player in the active scene and lets its first frame run.
    SoundManager& Build() {
        SceneObject& root = SceneObject::Create("SoundManager");
        Recipe(root);
        Step();
        return *root.Get<SoundManager>();
    }

    static float Volume(const Ref<AudioMixerGroup>& group) {
        // Starts off at a value no test expects, so a failed read cannot pass for 0 decibels.
        float decibels = 1;
        EXPECT_TRUE(group->Mixer().GetFloat("Volume", decibels));
        return decibels;
    }

    static float Peak(const AudioClip& mix) { return mix.Peak(); }

    AudioClipPtr Record(double seconds) {
        Audio::StartRecording();
        Run(seconds);
        return Audio::StopRecording();
    }

private:
    static Ref<AudioMixerGroup> Group(std::string name) {
        AudioMixer& mixer = AudioMixer::Create(std::move(name));
        mixer.ExposeVolume("Volume", mixer.Master());
        return mixer.Master();
    }

    static Ref<AudioSource> Source(SceneObject& root, std::string name, Ref<AudioMixerGroup> output) {
        SceneObject& object = SceneObject::Create(std::move(name));
        object.SetParent(root);
        AudioSource& source = object.Add<AudioSource>();
        source.output = output;
        return source;
    }
};
