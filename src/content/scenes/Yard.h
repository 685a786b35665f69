#pragma once

#include "engine/math/Math.h"

class SceneObject;

/// The cottage's yard: a lawn round the house inside a picket fence, trees in the corners, bushes along the walls, a
/// sandbox and a swing. Beyond the fence lie meadows and hills to the sky, so no view ends in a void.
namespace Yard {

/// Builds the lawn, fence and garden under `parent`, as an object named "yard".
void Build(SceneObject& parent);

/// The meadows and hills beyond the fence, as an object named "horizon". Nothing stands or walks on them.
void BuildHorizon(SceneObject& parent);

/// For a level of its own: a plain lawn from `lawnMin` to `lawnMax` (x, z) with no house on it, and the picket
/// fence round `fenceMin` to `fenceMax`, as an object named "yard" that is returned for the rest of the garden.
SceneObject& BuildLawnAndFence(SceneObject& parent, Vec2 lawnMin, Vec2 lawnMax, Vec2 fenceMin, Vec2 fenceMax);
/// Four sides of pickets round `fenceMin` to `fenceMax` (x, z), each one piece with one solid along it, under an
/// object named "fence".
void BuildFence(SceneObject& parent, Vec2 fenceMin, Vec2 fenceMax);
/// The meadows and hills round such a lawn.
void BuildHorizon(SceneObject& parent, Vec2 lawnMin, Vec2 lawnMax);

}  // namespace Yard
