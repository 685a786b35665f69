#pragma once

#include <cstdint>

#include "engine/math/Math.h"

/// The offsets of punches and shakes at a share `t` of their time. Both are zero at 0 and at 1.
namespace Wobble {

/// Swings out along `punch` and back, `vibrato` + 1 half-swings that die away. `elasticity` in [0, 1] is how far
/// the swings back go past the start.
Vec3 Punch(Vec3 punch, float t, int vibrato, float elasticity);

/// Jumps between `points` - 1 random offsets within `strength` on each axis. `randomness` in degrees is how far
/// each jump may turn from straight back the other way. The same seed gives the same shake.
Vec3 Shake(Vec3 strength, float t, int points, float randomness, bool fadeOut, uint32_t seed);

}  // namespace Wobble
