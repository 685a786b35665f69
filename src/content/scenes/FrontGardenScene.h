#pragma once

class Scene;

/// The front garden: a fenced lawn with hills round it where the first level teaches the armed game, with its lesson
/// runtime, its two markers, the thief camera and the lesson's tower spot.
namespace FrontGardenScene {

inline constexpr const char* kName = "front-garden";
/// Its place in the build's list: level 1 plays it.
inline constexpr int kBuildIndex = 2;

/// The recipe: builds everything into `scene`. The walkable mesh bakes before the scene's first frame.
void Build(Scene& scene);

}  // namespace FrontGardenScene
