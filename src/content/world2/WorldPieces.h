#pragma once

#include "engine/math/Math.h"

class DoorNew;
class LightBehaviorAuto;
class OutdoorSoundManager;
class Puddle;
class SafeZone;
class SceneObject;
class TeleportationHole;
class Water;

/// The small self-running props of the level scenes, built and wired under a parent: their models come from the
/// prop kit, their areas and volumes are sized here.
namespace World2 {

/// A wing 5 wide and 9 high hinged at its left edge, facing +z after `yaw`.
DoorNew& Door(SceneObject& parent, Vec3 at, float yaw, bool locked, bool thiefDoor, int levelUnlock = -1);
/// A mud patch `size` across.
Puddle& MudPuddle(SceneObject& parent, Vec3 at, float size = 4);
/// Two floor vents joined to each other; each lets characters out 4 units in front of it.
TeleportationHole& VentPair(SceneObject& parent, Vec3 a, Vec3 b);
SafeZone& SafeRing(SceneObject& parent, Vec3 at, float radius = 3);
/// A pond of `size` (width, depth), its surface at the floor.
Water& Pond(SceneObject& parent, Vec3 at, Vec2 size);
/// The outdoor ambience, silenced inside the boxes (centre and size, in the parent's space) given after.
OutdoorSoundManager& Ambience(SceneObject& parent);
void IndoorVolume(OutdoorSoundManager& ambience, Vec3 center, Vec3 size);
/// A hanging lamp whose light, when it has one, pulses twice a second.
LightBehaviorAuto& PulsingLamp(SceneObject& parent, Vec3 at);

}  // namespace World2
