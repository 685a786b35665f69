#pragma once

#include "engine/math/Math.h"

/// Where content sits in a box that is larger than it.
enum class Alignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

/// The share of the spare room left before the content: x from the left, y from the top.
inline Vec2 SpareBefore(Alignment alignment) {
    const int index = static_cast<int>(alignment);
    const int column = index % 3;
    const int row = index / 3;
    return {static_cast<float>(column) * 0.5f, static_cast<float>(row) * 0.5f};
}

/// Room kept free inside a box's edges.
struct Padding {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;

    Vec2 Total() const { return {left + right, top + bottom}; }
};
