#pragma once

class Scene;

/// The master scene, build scene 1: the game manager and the progress store, the sound player, the gameplay camera,
/// the controls' canvas, the UI hub with every screen, and the hooks that tie them together. It stays loaded for
/// the whole run while the level scenes come and go on top of it.
namespace MasterScene {

inline constexpr const char* kName = "master";

/// The recipe; the scene list gives it its place.
void Build(Scene& scene);

}  // namespace MasterScene
