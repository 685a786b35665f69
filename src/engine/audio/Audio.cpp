#include "engine/audio/Audio.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioWorld.h"
#include "engine/base/Log.h"

namespace Audio {

AudioOutput Open(AudioOutput output) {
    AudioWorld& world = AudioWorld::Get();
    world.device.reset();
    world.owedFrames = 0;
    if (output == AudioOutput::Device) world.device = AudioDevice::OpenPlayback();
    if (output == AudioOutput::Loopback) world.device = AudioDevice::OpenLoopback();
    if (output != AudioOutput::Silent && !world.device) Log::Warning("Audio: no sound output; playing in silence");
    return Output();
}

AudioOutput Output() {
    const AudioDevice* device = AudioWorld::Get().device.get();
    if (!device) return AudioOutput::Silent;
    return device->IsLoopback() ? AudioOutput::Loopback : AudioOutput::Device;
}

void Render(int frames, std::vector<int16_t>& into) {
    if (frames <= 0) return;
    AudioDevice* device = AudioWorld::Get().device.get();
    if (device && device->IsLoopback()) {
        device->Render(frames, into);
    } else {
        into.resize(into.size() + static_cast<size_t>(frames) * kMixChannels, 0);
    }
}

void StartRecording() {
    AudioWorld& world = AudioWorld::Get();
    world.recording = true;
    world.recorded.clear();
    // Unheard, the mix was not rendered: the voices start again where the engine's clock has them, and the bus, left
    // alone meanwhile, opens again, to be turned down at once if the voices come in too loud together.
    if (world.device && world.device->IsLoopback()) {
        world.device->StopAll();
        world.busGain = 1;
    }
}

bool IsRecording() {
    return AudioWorld::Get().recording;
}

AudioClipPtr StopRecording() {
    AudioWorld& world = AudioWorld::Get();
    world.recording = false;
    return std::make_shared<const AudioClip>("recording", std::move(world.recorded), kMixChannels, kMixRate);
}

void Step(double seconds) {
    AudioWorld& world = AudioWorld::Get();
    const bool held = Engine::IsSuspended();
    seconds = std::isfinite(seconds) ? std::max(seconds, 0.0) : 0.0;
    if (!held) world.StepFades(static_cast<float>(seconds));
    world.SendToDevice(held);

    // Whole frames of mix are rendered; the fraction waits for the next step, so none are lost over time.
    world.owedFrames += seconds * kMixRate;
    const int frames = static_cast<int>(std::floor(world.owedFrames));
    world.owedFrames -= frames;
    // A loopback mix that nobody records is left unrendered: nothing hears it, and the voices keep their time in the
    // engine's clock.
    if (world.recording) Render(frames, world.recorded);

    if (!held) world.AdvanceVoices(seconds);
}

}  // namespace Audio
