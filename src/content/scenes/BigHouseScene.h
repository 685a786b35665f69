#pragma once

#include <span>

#include "content/scenes/LevelSite.h"

class Scene;

/// The big house and its grounds: six rooms below and three above, a hall whose stairs climb to a balcony, a pond,
/// a garden wall, the four rides round the house, hide boxes, toys, and build and pick-up spots.
namespace BigHouseScene {

inline constexpr const char* kName = "big-house";
/// Its place in the build's list: the fifth level on names it.
inline constexpr int kBuildIndex = 5;

/// The recipe: builds everything into `scene`. The walkable mesh bakes before the scene's first frame.
void Build(Scene& scene);

/// The pond's surface at the "pond" mark, (x, z) across, its reeds round it.
inline constexpr Vec2 kPondSize{16, 22};

/// The marks under "places": where the usable things, spots and the world's props stand.
std::span<const LevelSite::Place> Places();

}  // namespace BigHouseScene
