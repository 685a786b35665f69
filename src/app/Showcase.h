#pragma once

#include <functional>
#include <vector>

class Scene;

/// What the window opens until the game's own scenes are built: the playroom, with the user's baby to run about in
/// it by the stick and the look pad, and a thief who wanders the room.
namespace Showcase {

inline constexpr const char* kScene = "playroom";

/// The scene's recipe; the scene list gives it its place.
void Build(Scene& scene);
/// Pieces that make the scene's meshes and textures ahead, one at a time, leaving nothing behind.
std::vector<std::function<void()>> WarmUps();

}  // namespace Showcase
