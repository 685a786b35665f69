#pragma once

class AimUI;
class SceneObject;

namespace Crosshair {

/// The crosshair in the middle of the screen and, under it, the lesson's aiming hint. Both start hidden: the baby's
/// shoot gate shows the one, the combat lesson the other. Neither takes a finger, so the look pad under them stays
/// whole.
AimUI& Build(SceneObject& canvas);

}  // namespace Crosshair
