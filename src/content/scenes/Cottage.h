#pragma once

class Room;
class SceneObject;

/// The cottage: a living room with the front door and a porch before it, a kitchen with the back door, a nursery and
/// a bedroom behind them, each room joined to the two beside it so that a chase can run round the middle wall.
namespace Cottage {

/// Builds the house under `parent`, its rooms named "living room", "kitchen", "nursery", "bedroom" and "porch".
void Build(SceneObject& parent);

/// Papers, floors, opens and furnishes the living room, a room of `CottagePlan::kRoomWidth` by `kRoomDepth`.
void FurnishLivingRoom(Room& room);

}  // namespace Cottage
