#include "content/scenes/CottageFixtures.h"

#include <cstring>

#include "content/levels/CottageLevel.h"
#include "content/rooms/Room.h"
#include "content/scenes/CottagePlan.h"
#include "content/worldprops/WorldPieces.h"
#include "engine/scene/SceneObject.h"

namespace CottageFixtures {

namespace {

using namespace CottagePlan;

Vec3 PlaceOf(const char* name) {
    for (const CottageLevel::Place& place : CottageLevel::Places()) {
        if (std::strcmp(place.name, name) == 0) return place.position;
    }
    return {};
}

/// The room's door piece: the front door in the living room, the yard door in the kitchen.
void WireDoor(const SceneObject& house, const char* room, bool thiefDoor) {
    const Ref<SceneObject> shell = house.Find(room);
    const Ref<SceneObject> piece = shell ? shell->Find("door") : Ref<SceneObject>();
    if (piece) WorldProps::RoomDoor(*piece, Room::kDoorwayWidth, false, thiefDoor);
}

}  // namespace

void Build(SceneObject& level) {
    SceneObject& root = level.AddChild("fixtures");
    if (const Ref<SceneObject> house = level.Find("cottage")) {
        WireDoor(*house, "living room", false);
        // Thieves come in from the yard by the kitchen, and it swings shut behind them.
        WireDoor(*house, "kitchen", true);
    }
    WorldProps::MudPuddle(root, PlaceOf("puddle"), 5);
    // From the bedroom's corner by the doorway out to the east lawn; each lets out in front of it.
    WorldProps::VentPair(root, Ground({kBedroom.x - 9, kBedroom.y - 9}), Ground({48, 6}));
    WorldProps::SafeZones(root, {PlaceOf("safe zone 1"), PlaceOf("safe zone 2")});
    WorldProps::Pond(root, Ground({12, -50}), {12, 8});

    OutdoorSoundManager& ambience = WorldProps::Ambience(root);
    const float height = Room::kStoreyHeight;
    // The two rows of rooms overlap along the middle wall, so walking across it stays inside.
    WorldProps::IndoorVolume(ambience, {0, height / 2, kHouseSouth + kRoomDepth / 2 + 1},
                             {kHouseEast - kHouseWest, height, kRoomDepth + 2});
    WorldProps::IndoorVolume(ambience, {0, height / 2, kHouseNorth - kRoomDepth / 2 - 1},
                             {kHouseEast - kHouseWest, height, kRoomDepth + 2});

    for (const Vec2& at : {kNursery + Vec2(-5, 0), kNursery + Vec2(5, 0)}) {
        WorldProps::PulsingLamp(root, {at.x, Room::kWallHeight - 1.5f, at.y});
    }
}

}  // namespace CottageFixtures
