#pragma once

class LevelManager;
class SceneObject;

/// The cottage's usable things: a hide box in each room and one by the swing, the slide and the trampoline in the
/// yard, toys lying about and the toy box they go back to in the nursery. Each stands on its mark among the level's
/// places, and the level and its roaming areas learn of the ones the AI may use.
namespace CottageUsables {

/// Builds them under `parent`, as an object named "usables", and answers it.
SceneObject& Build(SceneObject& parent, LevelManager& level);

}  // namespace CottageUsables
