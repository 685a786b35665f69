#pragma once

#include "engine/math/Color.h"
#include "engine/math/Math.h"

class SceneObject;
class TutorialTrackable;

/// The markers of the lesson levels: a glowing ring on the ground with an arrow hovering over it, and a trigger
/// volume the user's baby steps into.
namespace LessonMarkers {

/// The baby counts as there within this many units of the middle.
inline constexpr float kReach = 2.5f;

/// A marker at `position` under `parent`, named `name`, in `color`.
TutorialTrackable& Build(SceneObject& parent, const char* name, Vec3 position, Color color);

}  // namespace LessonMarkers
