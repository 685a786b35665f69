#pragma once

/// The build's scenes, in build order, and those opened by name only. The one place that says which scene is which.
namespace SceneList {

inline constexpr int kBoot = 0;
inline constexpr int kMaster = 1;
/// The first of the level scenes; the game manager loads them by build index.
inline constexpr int kFirstLevel = 2;
inline constexpr int kLastLevel = 5;

/// Registers every scene with the run; call once after the engine has started, before loading any.
void Define();

}  // namespace SceneList
