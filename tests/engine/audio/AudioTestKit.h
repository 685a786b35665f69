#pragma once

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "support/EngineTest.h"

/// A run whose mix is rendered, with a few plain clips to play and ways to measure what came out.
class AudioTest : public EngineTest {
protected:
    static constexpr int kRate = Audio::kMixRate;

    /// A sine of that many whole periods, so that it loops without a seam.
    static AudioClipPtr Sine(float hertz, int periods, float amplitude = 0.5f) {
        const int frames = static_cast<int>(std::lround(periods * kRate / hertz));
        std::vector<float> samples(frames);
        for (int i = 0; i < frames; ++i) {
            samples[i] = amplitude * std::sin(2 * std::numbers::pi_v<float> * periods * i / frames);
        }
        return AudioClip::FromFloats("sine", samples);
    }

    static AudioSource& SourceAt(std::string name, Vec3 position = {}) {
        SceneObject& object = SceneObject::Create(std::move(name));
        object.SetPosition(position);
        return object.Add<AudioSource>();
    }

    /// Steps the run for that long and answers the mix of those frames.
    AudioClipPtr Record(double seconds) {
        Audio::StartRecording();
        Run(seconds);
        return Audio::StopRecording();
    }

    /// The largest magnitude in one channel (0 left, 1 right), from frame `from` to frame `to`.
    static float Peak(const AudioClip& mix, int channel, int from = 0, int to = -1) {
        const std::vector<int16_t>& samples = mix.Samples();
        if (to < 0) to = mix.Frames();
        int peak = 0;
        for (int frame = from; frame < to; ++frame)
            peak = std::max(peak, std::abs(static_cast<int>(samples[frame * 2 + channel])));
        return peak / 32767.0f;
    }

    /// The largest step between neighbouring samples of one channel: a click shows as one far above the rest.
    static float LargestStep(const AudioClip& mix, int channel, int from = 0, int to = -1) {
        const std::vector<int16_t>& samples = mix.Samples();
        if (to < 0) to = mix.Frames();
        int step = 0;
        for (int frame = from + 1; frame < to; ++frame) {
            step = std::max(step, std::abs(samples[frame * 2 + channel] - samples[(frame - 1) * 2 + channel]));
        }
        return step / 32767.0f;
    }
};
