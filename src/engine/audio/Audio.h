#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/AudioClip.h"

/// Where the run's mix goes.
enum class AudioOutput {
    /// Nowhere; sources keep their time all the same.
    Silent,
    /// The system's sound output.
    Device,
    /// A mix that the frame loop renders itself, the same sample for sample for the same commands.
    Loopback,
};

/// The run's sound output. Until `Open` is called the run is silent; the output closes with the run.
namespace Audio {

inline constexpr int kMixRate = 48000;
inline constexpr int kMixChannels = 2;

/// Opens the output and answers what was opened: silence when the device cannot be had.
AudioOutput Open(AudioOutput output);
AudioOutput Output();

/// Appends the next `frames` of the loopback mix, two channels interleaved, or as many zeros when there is none.
/// The frame loop renders each frame's share itself; call this only on a run that is not being stepped.
void Render(int frames, std::vector<int16_t>& into);

/// Keeps what the frame loop renders from now on. Without a loopback device that is silence.
void StartRecording();
bool IsRecording();
/// What was kept since `StartRecording`, as a stereo clip at the mix rate; recording stops.
AudioClipPtr StopRecording();

/// For the frame loop, once a frame, suspended or not: moves fades and voices on by `seconds` of real time unless
/// the game is suspended, and renders that much of the loopback mix.
void Step(double seconds);

}  // namespace Audio
