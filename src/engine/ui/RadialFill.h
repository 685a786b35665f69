#pragma once

#include <utility>
#include <vector>

#include "engine/math/Math.h"

/// The slices of a radial fill: a fan from the centre of a rectangle `half` across each way that sweeps `amount` (0
/// to 1) of a turn, from the start `origin` (0 to 3) names, cut by the rectangle's edges. Answers each slice's two
/// outer points in the order of the sweep, with a point at each corner passed; none for an empty rectangle.
std::vector<std::pair<Vec2, Vec2>> RadialFillSlices(Vec2 center, Vec2 half, int origin, float amount, bool clockwise);
