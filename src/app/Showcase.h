#pragma once

/// What the window opens until the game's own scenes are built: the playroom, with the user's baby to run about in
/// it by the stick and the look pad, and a thief who wanders the room.
namespace Showcase {

inline constexpr const char* kScene = "playroom";

/// Defines the scene; load it by `kScene`.
void Define();

}  // namespace Showcase
