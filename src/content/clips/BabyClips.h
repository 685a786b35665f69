#pragma once

#include "engine/animation/Clip.h"

/// The baby's loops, keyed on the bones of `Baby::BuildRig`.
namespace BabyClips {

/// Breathes, sways its head and flaps its arms a little. 2.4 s.
ClipPtr Idle();
/// A toddling run: two steps a loop, a bounce on each, arms pumping against the legs. 0.5 s.
ClipPtr Run();

}  // namespace BabyClips
