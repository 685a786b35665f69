#pragma once

#include <vector>

#include "engine/math/Math.h"

class DoorNew;
class LightBehaviorAuto;
class OutdoorSoundManager;
class Puddle;
class SafeZone;
class SafeZoneManager;
class SceneObject;
class TeleportationHole;
class Water;

/// The small self-running props of the level scenes, built and wired under a parent: their models come from the
/// prop kit, their areas and volumes are sized here.
namespace WorldProps {

/// A wing 5 wide and 9 high hinged at its left edge, facing +z after `yaw`.
DoorNew& Door(SceneObject& parent, Vec3 at, float yaw, bool locked, bool thiefDoor, int levelUnlock = -1);
/// Makes a room's door, built standing open with its wing under a "hinge", a door that opens before characters:
/// the wing closes the doorway `width` wide until someone comes.
DoorNew& RoomDoor(SceneObject& doorPiece, float width, bool locked, bool thiefDoor, int levelUnlock = -1);
/// A mud patch `size` across.
Puddle& MudPuddle(SceneObject& parent, Vec3 at, float size = 4);
/// Two floor vents joined to each other; each lets characters out 4 units in front of it.
TeleportationHole& VentPair(SceneObject& parent, Vec3 a, Vec3 b);
/// The parent of a level's safe zones, which show only while the user is disguised.
SafeZoneManager& SafeZones(SceneObject& parent, const std::vector<Vec3>& spots, float radius = 3);
SafeZone& SafeRing(SceneObject& parent, Vec3 at, float radius = 3);
/// A pond of `size` (width, depth), its surface at the floor.
Water& Pond(SceneObject& parent, Vec3 at, Vec2 size);
/// The outdoor ambience, silenced inside the boxes (centre and size, in the parent's space) given after.
OutdoorSoundManager& Ambience(SceneObject& parent);
void IndoorVolume(OutdoorSoundManager& ambience, Vec3 center, Vec3 size);
/// A hanging lamp whose light, when it has one, pulses twice a second.
LightBehaviorAuto& PulsingLamp(SceneObject& parent, Vec3 at);

}  // namespace WorldProps
