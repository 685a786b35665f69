#pragma once

#include "engine/audio/synth/Sound.h"

/// A small drum kit, each drum a few tones. Tune them further with the builders of `Tone` before adding.
namespace Drums {

/// A sine that drops fast from a thump to a boom.
Sound Kick();
/// A tonal body under a burst of filtered noise.
Sound Snare();
/// A tick of high noise; open, it rings longer.
Sound Hat(bool open = false);
/// Three quick bursts and a tail, as of hands.
Sound Clap();

}  // namespace Drums
