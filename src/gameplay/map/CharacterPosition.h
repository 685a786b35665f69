#pragma once

#include "engine/math/Math.h"

/// Where a character stands at the start, and how it is turned (Euler degrees).
struct CharacterPosition {
    Vec3 position;
    Vec3 eulerAngle;

    Vec3 Position() const { return position; }
    Vec3 EulerAngle() const { return eulerAngle; }
};
