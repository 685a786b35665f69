#pragma once

class Camera;
class Room;

/// The living room that is also the nursery: mint paper with stars, plank floor, a coral sofa under a sunny
/// picture, a dresser with books and a plant, a lamp, a window with yellow curtains, a rug and toys.
namespace Playroom {

inline constexpr float kWidth = 29;
inline constexpr float kDepth = 26.5f;

/// Furnishes a room of `kWidth` by `kDepth`, its window on the west and a door on the east.
void Furnish(Room& room);

/// The room with the sun, two babies and a thief in it, and the camera that shows it as the game's pictures do.
/// Builds into the active scene.
Camera& BuildShowcase();

}  // namespace Playroom
