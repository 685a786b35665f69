/*
 * Turns calls on a source into voices in the `AudioWorld`, which moves them on and mixes them. The
 * source keeps just the id of its clip's voice and looks it up each time, because voices come and
 * go in a shared vector. One-shots are found only through the voice's link back to its source.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioWorld.h"
#include "engine/base/Log.h"

namespace {

// `std::clamp` would let NaN through into the mix.
float Finite(float value, float fallback) {
    return std::isfinite(value) ? value : fallback;
}

}  // namespace

AudioSource::AudioSource() {
    AudioWorld::Get().sources.emplace_back(this);
}

void AudioSource::Play() {
    AudioWorld& world = AudioWorld::Get();
    // Ends the clip's own voice alone; one-shots sound on.
    world.EndVoice(voice_);
    voice_ = 0;
    if (!IsActiveAndEnabled()) {
        Log::Warning("Audio: \"{0}\" cannot play while it is inactive", Object().Name());
        return;
    }
    if (!clip) return;
    Voice& voice = world.AddVoice(clip);
    voice.source = this;
    voice_ = voice.id;
}

void AudioSource::Stop() {
    AudioWorld::Get().EndVoicesOf(*this);
    voice_ = 0;
    fade_.running = false;
}

// Reaches only the clip's voice, so `IsPlaying` stays true while a one-shot sounds.
void AudioSource::Pause() {
    if (Voice* voice = AudioWorld::Get().FindVoice(voice_)) voice->paused = true;
}

void AudioSource::UnPause() {
    if (Voice* voice = AudioWorld::Get().FindVoice(voice_)) voice->paused = false;
}

bool AudioSource::IsPlaying() const {
    const std::vector<Voice>& voices = AudioWorld::Get().voices;
    return std::any_of(voices.begin(), voices.end(),
                       [this](const Voice& voice) { return voice.source.Get() == this && !voice.paused; });
}

double AudioSource::PlaybackTime() const {
    const Voice* voice = AudioWorld::Get().FindVoice(voice_);
    return voice ? voice->position : 0;
}

void AudioSource::PlayOneShot(AudioClipPtr oneShot, float volumeScale) {
    if (!oneShot) return;
    if (!IsActiveAndEnabled()) {
        Log::Warning("Audio: \"{0}\" cannot play while it is inactive", Object().Name());
        return;
    }
    Voice& voice = AudioWorld::Get().AddVoice(std::move(oneShot));
    voice.source = this;
    voice.oneShot = true;
    // Not capped at 1: a scale of 2 doubles the source's volume, which is multiplied in at each
    // mix.
    voice.volume = std::max(Finite(volumeScale, 0), 0.0f);
}

void AudioSource::PlayClipAtPoint(AudioClipPtr clip, Vec3 position, float volume, Ref<AudioMixerGroup> output) {
    if (!clip) return;
    // With no source linked, the voice carries its own place and output, and no source's `Stop`
    // ends it.
    Voice& voice = AudioWorld::Get().AddVoice(std::move(clip));
    voice.point = position;
    voice.volume = std::clamp(Finite(volume, 0), 0.0f, 1.0f);
    voice.output = output;
}

void AudioSource::FadeVolume(float target, float seconds, FadeEnd end) {
    fade_.Start(Volume(), std::clamp(Finite(target, 0), 0.0f, 1.0f), seconds);
    fadeEnd_ = end;
    // A duration of zero or less arrives at once, stopping the source here if asked; `fadeEnd_`
    // must be set before.
    if (fade_.seconds == 0) StepFade(0);
}

float AudioSource::Volume() const {
    return std::clamp(Finite(volume, 0), 0.0f, 1.0f);
}

float AudioSource::Pitch() const {
    return std::clamp(Finite(pitch, 1), 0.01f, 10.0f);
}

float AudioSource::SpatialBlend() const {
    return std::clamp(Finite(spatialBlend, 0), 0.0f, 1.0f);
}

void AudioSource::OnActivated() {
    if (playOnActivate) Play();
}

void AudioSource::OnDeactivated() {
    Stop();
}

void AudioSource::StepFade(float delta) {
    if (!fade_.running) return;
    // Overwrites `volume` each step: from 1 to 0 over 2 seconds, it stands at 0.75 after 0.5.
    // After a stop it keeps the target, so a later `Play` starts at that level.
    volume = fade_.Advance(delta);
    if (!fade_.running && fadeEnd_ == FadeEnd::Stop) Stop();
}
