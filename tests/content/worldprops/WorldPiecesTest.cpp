/*
 * Builds doors, vents, ponds and a walled room, then checks that doors open for those who walk up
 * and that whatever blocks the camera's view fades. OpenedRoomDoor builds the room and brings the
 * user to its door; FadeBetween then sets up a camera and a face and lets the fader work. The door
 * has to be opened first in the fading tests, since they look at the room in that state.
 */
#include <set>

#include "content/rooms/Room.h"
#include "content/worldprops/WorldPieces.h"
#include "core/cosmetics/StandardShaderUtils.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Renderer.h"
#include "gameplay/effects/OccludedObjectsFader.h"
#include "gameplay/props/DoorNew.h"
#include "gameplay/props/SafeZone.h"
#include "gameplay/props/TeleportationHole.h"
#include "gameplay/props/Water.h"
#include "gameplay/world/WorldFixture.h"

namespace {

class WorldPiecesTest : public WorldFixture {
protected:
    /// A room with a door on its south side, opened by the user walking up to it from the yard.
    DoorNew& OpenedRoomDoor(SceneObject& house, double seconds) {
        Room room(house, "room", {0, 0}, {30, 28});
        // The doorway must be asked for before Build, as the door is hung on the object named
        // "door" that is looked up in the house afterwards.
        room.Door(Direction::South);
        room.Build();
        DoorNew& door = WorldProps::RoomDoor(*house.Find("door"), Room::kDoorwayWidth, false, false);
        EXPECT_TRUE(door.Rotor && door.disableCollierOnOpen);
        Character& user = SpawnUser(kUserHider, {1, 0, -30});
        // Gives the world one frame with the user still far off, so that the move to z -17 is an
        // approach and not a start beside the door.
        Step();
        user.SetPosition({1, 0, -17});
        Run(seconds);
        return door;
    }

    /// A camera at `eye` fading what stands between it and a face at `face`, run for half a second.
    void FadeBetween(Vec3 eye, Vec3 face) {
        SceneObject& camera = SceneObject::Create("camera");
        camera.SetPosition(eye);
        OccludedObjectsFader& fader = camera.Add<OccludedObjectsFader>();
        fader.layerMask = LayerMask::Of(Layers::kDefault);
        SceneObject& player = SceneObject::Create("face");
        player.SetPosition(face);
        fader.PlayerTransform = &player;
        // Half a second lets the fade run down below the alpha of 0.2 that the tests ask for.
        Run(0.5);
    }
};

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
    // The trigger is narrower than the ring asked for: a radius of 3 gives 2.31.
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

TEST_F(WorldPiecesTest, ARoomsDoorOpensBeforeTheUserAndTheWallBeforeTheCameraFades) {
    SceneObject& house = SceneObject::Create("house");
    DoorNew& door = OpenedRoomDoor(house, 1.2);
    ASSERT_TRUE(door.Rotor && door.disableCollierOnOpen);
    EXPECT_NE(door.disableCollierOnOpen->Object().Layer(), Layers::kDefault) << "kept out of the walkable mesh";
    EXPECT_TRUE(door.isOpen);
    EXPECT_FALSE(door.disableCollierOnOpen->Enabled());

    // Seen from the yard, through the south wall beside the doorway.
    FadeBetween({8, 2.5f, -24}, {8, 2.5f, -6});
    // A stretch may be drawn in several parts, its paper and its top's trim: each stretch counts once.
    std::set<const SceneObject*> faded;
    std::set<const SceneObject*> opaque;
    for (const Ref<MeshRenderer>& wall : house.GetAllInChildren<MeshRenderer>()) {
        if (wall->Object().Name() != "wall") continue;
        const Material& paper = *wall->Materials().front();
        // Faded means both nearly clear and drawn by a transparent material, since a low alpha on
        // an opaque one would not show. A part caught halfway, with an alpha of 0.5 say, lands in
        // neither set.
        if (paper.Color().a < 0.2f && StandardShaderUtils::IsTransparency(paper)) {
            faded.insert(&wall->Object());
        } else if (paper.Color().a == 1) {
            opaque.insert(&wall->Object());
        }
    }
    EXPECT_EQ(faded.size(), 1) << "only the stretch of wall in the way";
    for (const SceneObject* stretch : faded) EXPECT_FALSE(opaque.contains(stretch)) << "faded in part only";
    EXPECT_GT(opaque.size(), 3);
}

TEST_F(WorldPiecesTest, AnOpenRoomDoorsWingStillFadesBeforeTheCamera) {
    SceneObject& house = SceneObject::Create("house");
    DoorNew& door = OpenedRoomDoor(house, 1.5);
    ASSERT_TRUE(door.Rotor && door.disableCollierOnOpen);
    ASSERT_TRUE(door.isOpen);

    // Camera and face on either side of the open wing, square to it through its middle.
    const Collider& solid = *door.disableCollierOnOpen;
    const ColliderShape shape = solid.Shape();
    int thin = 0;
    // Finds the axis on which the wing is thinnest, which is the way through it. A size of (1.5,
    // 2.4, 0.1) keeps 0 at axis 1, as 2.4 is not below 1.5, and then takes axis 2.
    for (int axis = 1; axis < 3; ++axis) {
        if (shape.size[axis] < shape.size[thin]) thin = axis;
    }
    Vec3 across{};
    across[thin] = 1;
    const Vec3 middle = solid.Object().PointToWorld(solid.center);
    // The fourth component of 0 leaves out the translation, so a direction comes out and not a
    // point. Dropping its y keeps camera and face level, and normalizing makes the 5 and 2 below
    // true distances.
    Vec3 normal = Vec3(solid.Object().WorldMatrix() * Vec4(across, 0));
    normal.y = 0;
    normal = glm::normalize(normal);
    FadeBetween(middle - 5.0f * normal, middle + 2.0f * normal);
    int faded = 0;
    for (const Ref<MeshRenderer>& mesh : door.Rotor->GetAllInChildren<MeshRenderer>(Search::IncludeInactive)) {
        for (const MaterialPtr& material : mesh->Materials()) {
            if (material->Color().a < 0.2f && StandardShaderUtils::IsTransparency(*material)) ++faded;
        }
    }
    EXPECT_GT(faded, 0) << "the wing bodies walk through still hides the baby behind it";
    EXPECT_FALSE(door.disableCollierOnOpen->Enabled()) << "and stays passable";
}

}  // namespace
