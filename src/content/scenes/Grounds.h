#pragma once

#include <vector>

#include "content/textures/HouseTextures.h"
#include "engine/math/Math.h"

class SceneObject;

/// The outdoors of a level of any size: a lawn in square cells that leaves out the floors laid over it, and a picket
/// fence round it; the yard's horizon goes round it. Positions are (x, z) on the ground plane.
namespace Grounds {

/// A rectangle of the ground plane.
struct Area {
    Vec2 min;
    Vec2 max;

    Vec2 Centre() const { return (min + max) / 2.0f; }
    Vec2 Size() const { return max - min; }
    bool Holds(Vec2 lo, Vec2 hi) const { return lo.x >= min.x && hi.x <= max.x && lo.y >= min.y && hi.y <= max.y; }
};

struct Plan {
    /// The lawn; its size is a whole number of cells.
    Area lawn;
    /// The fence runs round this, inside the lawn.
    Area fence;
    float cell = 4;
    /// Floors of their own lie here (houses, decks), fitted to the cells: the lawn leaves them out, so that no two
    /// surfaces lie in one plane.
    std::vector<Area> covered;
    /// The lawn darkens toward these, where walls shade it.
    std::vector<Area> shading;
};

/// The lawn with one slab under it all, as an object named "lawn".
void BuildLawn(SceneObject& parent, const Plan& plan);

/// Four sides of pickets round `plan.fence`, each one piece with one solid, under an object named "fence".
void BuildFence(SceneObject& parent, const Plan& plan);

}  // namespace Grounds
