#pragma once

class Scene;

/// The two lesson scenes outside the build's list, opened by name: a small fenced lawn with hide boxes where the
/// baby learns to hide from one seeker, and one where the user seeks five babies, three of them already in boxes.
/// Opened on their own, they bring up the master scene and play with a definition of their own; the game then goes
/// on with the stored level.
namespace LessonScenes {

inline constexpr const char* kHideName = "hide-tutorial";
inline constexpr const char* kSeekName = "seek-tutorial";

void BuildHide(Scene& scene);
void BuildSeek(Scene& scene);

/// Adds both to the scenes that can be opened by name.
void Define();

}  // namespace LessonScenes
