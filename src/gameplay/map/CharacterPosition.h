#pragma once

#include "engine/math/Math.h"

/// Where a character stands at the start, and how it is turned (Euler degrees).
struct CharacterPosition {
    Vec3 position;
    Vec3 eulerAngles;
};
