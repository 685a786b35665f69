#include "content/worldprops/WorldPieces.h"
#include "engine/physics/SphereCollider.h"
#include "gameplay/props/DoorNew.h"
#include "gameplay/props/SafeZone.h"
#include "gameplay/props/TeleportationHole.h"
#include "gameplay/props/Water.h"
#include "gameplay/world/WorldFixture.h"

namespace {

using WorldPiecesTest = WorldFixture;

TEST_F(WorldPiecesTest, ThePiecesStandWiredAndADoorOpensForAThief) {
    SceneObject& level = SceneObject::Create("level");
    DoorNew& door = WorldProps::Door(level, {0, 0, 0}, 0, false, true);
    const TeleportationHole& vent = WorldProps::VentPair(level, {-15, 0, 10}, {15, 0, 10});
    const SafeZone& zone = WorldProps::SafeRing(level, {0, 0, -15}, 3);
    const Water& pond = WorldProps::Pond(level, {15, 0, -15}, {8, 6});
    WorldProps::MudPuddle(level, {-15, 0, -15});
    WorldProps::IndoorVolume(WorldProps::Ambience(level), {0, 5, 0}, {20, 10, 20});
    WorldProps::PulsingLamp(level, {0, 8, 0});
    Step();
    EXPECT_TRUE(vent.connectedHole && vent.connectedHole->connectedHole == &vent);
    EXPECT_NEAR(zone.Get<SphereCollider>()->radius, 3 * 0.77f, 1e-4f);
    EXPECT_TRUE(pond.boxCollider);
    EXPECT_TRUE(door.Rotor && door.disableCollierOnOpen);

    Character& thief = SpawnUser(kAISeeker, {1, 0, -12});
    Step();
    thief.SetPosition({2.5f, 0, -2});
    Run(1.2);
    EXPECT_TRUE(door.isOpen);
    EXPECT_FALSE(door.disableCollierOnOpen->Enabled());
}

}  // namespace
