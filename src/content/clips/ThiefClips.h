#pragma once

#include "engine/animation/Clip.h"

/// The thief's loops, keyed on the bones of `Thief::BuildRig`.
namespace ThiefClips {

/// Breathes and looks about, shifting from foot to foot. 3 s.
ClipPtr Idle();
/// A heavy run, leaning in: two strides a loop, knees up on the passing pose, a drop on each contact. 0.7 s.
ClipPtr Run();

}  // namespace ThiefClips
