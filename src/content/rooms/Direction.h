#pragma once

#include "engine/math/Math.h"

/// The four ways a wall or a prop can face, seen from above: North is +Z, East +X.
enum class Direction { North, East, South, West };

namespace Directions {

/// Turns a prop whose front looks along +Z so that it looks this way: clockwise from above, in degrees.
inline float Yaw(Direction direction) {
    return static_cast<float>(direction) * 90.0f;
}

inline Vec3 Along(Direction direction) {
    switch (direction) {
        case Direction::North: return kForward;
        case Direction::East: return kRight;
        case Direction::South: return -kForward;
        default: return -kRight;
    }
}

inline Direction Opposite(Direction direction) {
    return static_cast<Direction>((static_cast<int>(direction) + 2) % 4);
}

}  // namespace Directions
