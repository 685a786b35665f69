#pragma once

#include <vector>

#include "engine/math/Math.h"

class LevelManager;
class SceneObject;

/// What makes the cottage a level: its `LevelManager` with the spawn points, the roaming volumes the AI samples,
/// the seekers' start segments and the lobby cameras, and the marked places where the yard's and rooms' usable
/// things stand.
namespace CottageLevel {

/// Seekers line up on start segments this far apart, and each has this much open ground before it, in units.
inline constexpr float kSeekerSpacing = 3;
inline constexpr float kSeekerClearAhead = 20;

/// Builds the level's objects under `parent`, the runtime on an object named "LevelManager".
LevelManager& Build(SceneObject& parent);

/// The places left for the usable things, by the names of their objects under "places": "hide box", "slide",
/// "trampoline", "puddle", "toy", "toy destination", "safe zone", "build spot", "pick-up spot", each with a number
/// where there are several ("hide box 1").
struct Place {
    const char* name;
    Vec3 position;
    /// Degrees clockwise from +Z, as seen from above.
    float yaw;
};
const std::vector<Place>& Places();

}  // namespace CottageLevel
