#pragma once

class SceneObject;

/// The cottage's yard: a lawn round the house inside a picket fence, trees in the corners, bushes along the walls, a
/// sandbox and a swing. Beyond the fence lie meadows and hills to the sky, so no view ends in a void.
namespace Yard {

/// Builds the lawn, fence and garden under `parent`, as an object named "yard".
void Build(SceneObject& parent);

/// The meadows and hills beyond the fence, as an object named "horizon". Nothing stands or walks on them.
void BuildHorizon(SceneObject& parent);

}  // namespace Yard
