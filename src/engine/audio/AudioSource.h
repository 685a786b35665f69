#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioFade.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/scene/Component.h"

/// How a sound grows quieter with distance from the listener, between `minDistance` and `maxDistance`.
enum class RollOff {
    /// As min / distance: natural, and never quite silent.
    Logarithmic,
    /// Straight down to silence at `maxDistance`.
    Linear,
};

/// What a fade does when it arrives.
enum class FadeEnd { Keep, Stop };

/// Plays clips from its object. Sound keeps real time, stands still while the game is suspended, and runs the same
/// with or without a sound device, so `IsPlaying` never depends on the machine.
class AudioSource : public Component {
public:
    AudioClipPtr clip;
    /// None plays straight into the output.
    Ref<AudioMixerGroup> output;
    /// From 0 to 1.
    float volume = 1;
    /// 1 plays at the clip's own speed and pitch; from 0.01 to 10.
    float pitch = 1;
    bool loop = false;
    /// Plays `clip` each time the source becomes active and enabled.
    bool playOnActivate = false;
    /// 0 plays it flat, in the middle; 1 from the object's place, quieter with distance.
    float spatialBlend = 0;
    RollOff rollOff = RollOff::Logarithmic;
    /// In units.
    float minDistance = 1;
    float maxDistance = 500;

    AudioSource();

    /// Starts `clip` from its beginning, in place of whatever it played. A source that is not active and enabled
    /// plays nothing.
    void Play();
    /// Ends the clip, its one-shots and its fades.
    void Stop();
    /// Holds the clip where it is, to go on with `UnPause`.
    void Pause();
    void UnPause();
    /// Whether its clip or a one-shot sounds; false while paused, true while the game is suspended.
    bool IsPlaying() const;
    /// Seconds into its clip; 0 when it is not playing.
    double PlaybackTime() const;

    /// Plays a clip once over whatever it plays, at `volumeScale` times its volume.
    void PlayOneShot(AudioClipPtr oneShot, float volumeScale = 1);
    /// Plays a clip once from a place in the world, with nothing to hold it: at its full level within 8 units of the
    /// listener, quieter as one over the distance beyond.
    static void PlayClipAtPoint(AudioClipPtr clip, Vec3 position, float volume = 1, Ref<AudioMixerGroup> output = {});

    /// Moves `volume` in a straight line over seconds of audio time, then stops the source if asked.
    void FadeVolume(float target, float seconds, FadeEnd end = FadeEnd::Keep);
    void StopFades() { fade_.running = false; }
    bool IsFading() const { return fade_.running; }

    // Clamped, as the mix reads them.
    float Volume() const;
    float Pitch() const;
    float SpatialBlend() const;

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    friend struct AudioWorld;

    void StepFade(float delta);

    AudioFade fade_;
    FadeEnd fadeEnd_ = FadeEnd::Keep;
    /// Of its own clip, or 0.
    uint32_t voice_ = 0;
};
