#pragma once

#include "content/rooms/Direction.h"

class RenderZone;
class Room;
class SceneObject;

/// Rooms as zones for drawing: what stands in a room is drawn only when a view can see into it, from inside it,
/// through its doorways and doors, or from above its walls, since the rooms have no ceilings.
namespace RoomZones {

/// How far past its footprint a room still holds what stands in it: frames and window skies stand proud of the
/// walls, and a character in a doorway stands half in the next room.
inline constexpr float kReach = 3;

/// Makes the room a zone once it is built: its footprint up to the walls' tops, a hole through each doorway, door and
/// open side, and its shell, windows and doors as its walls.
RenderZone& Add(const Room& room);
/// The doorways on `side` of a room upstairs that give onto a balcony over the rooms below: through them the room
/// overlooks the house, and is seen into from below.
void OpenOntoBalcony(RenderZone& zone, const Room& room, Direction side);
/// The open air round the rooms, below the walls' tops: from a room it shows only through the doors, and from it the
/// rooms show only through their doors too. What rises above the walls out there, hills and tree tops, is of it as
/// well: a room's view over its walls shows the sky, not the grounds.
RenderZone& Outdoors(SceneObject& parent, float wallTop);

}  // namespace RoomZones
