#pragma once

class Scene;

/// The playground: the bonus speed run, where the user alone seeks ten babies or more for 45 seconds. A park inside
/// a fence with a clubhouse of two rooms in the middle, the four rides in its corners, a play mat, a sand corner,
/// swings and a grove to hide in, and hide boxes about; no guns, spots or revive rings.
namespace PlaygroundScene {

inline constexpr const char* kName = "playground";
/// Its place in the build's list: the third level names it.
inline constexpr int kBuildIndex = 4;

/// The recipe: builds everything into `scene`. The walkable mesh bakes before the scene's first frame.
void Build(Scene& scene);

}  // namespace PlaygroundScene
