#pragma once

class Scene;

/// The cottage and its yard: the first level scene with a house of four rooms, a porch, a fenced yard and hills
/// round it, its `LevelManager` and its walkable mesh.
namespace CottageScene {

inline constexpr const char* kName = "cottage";
/// Its place in the build's list: levels 2 and 3 play it.
inline constexpr int kBuildIndex = 3;

/// The recipe: builds everything into `scene`. The walkable mesh bakes before the scene's first frame.
void Build(Scene& scene);

}  // namespace CottageScene

/// Adds the cottage to the build's scene list. Call it right after the scenes of build indexes 0 to 2 have been
/// added, so that it takes index `CottageScene::kBuildIndex`; it throws otherwise.
void DefineCottageScene();
