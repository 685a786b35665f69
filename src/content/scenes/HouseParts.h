#pragma once

#include "engine/math/Math.h"

class SceneObject;

/// Pieces of a house with more than one storey, beyond what a room is: a flight of stairs, a deck over open
/// floor, railings and a low garden wall. Positions are in the parent's space.
namespace HouseParts {

/// A flight climbing toward +z: from `bottom` (its foot, on the lower floor, at the middle of its width) to `top`
/// (the edge of the upper floor, the same x), `width` across. Bodies walk up a smooth slope laid over the steps'
/// noses; the steps are solid down to the lower floor, so nothing goes under them. A banister runs along the side
/// named by `banisterSide` (-1 for -x, 1 for +x, 0 for none).
void Stairs(SceneObject& parent, const char* name, Vec3 bottom, Vec3 top, float width, int banisterSide);

/// A planked floor slab between `min` and `max` on the ground plane, its top at `height`.
void Deck(SceneObject& parent, const char* name, Vec2 min, Vec2 max, float height);

/// A railing from `from` to `to`, standing on the floor at their height, 1.1 high.
void Railing(SceneObject& parent, const char* name, Vec3 from, Vec3 to);

/// A stone wall from `from` to `to` on the ground, `height` high: too high to step over, low enough to jump.
void GardenWall(SceneObject& parent, const char* name, Vec2 from, Vec2 to, float height);

}  // namespace HouseParts
