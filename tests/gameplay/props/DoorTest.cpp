/*
 * Moves characters into the trigger of a hinged door and checks whether it opened, how far the
 * wing turned and whether its collider still blocks the way. MakeDoor wires a DoorNew for most of
 * this, while the last test builds an old Door on a frame without children. A walker first takes a
 * step at z = -12, outside the trigger, and is then moved to z = -2, so the door sees it come in.
 * Angles are read only after Run has given the swing time to finish.
 */
#include "core/flow/GameManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/tween/Tweens.h"
#include "gameplay/props/Door.h"
#include "gameplay/props/DoorNew.h"
#include "gameplay/props/PropsWorld.h"

namespace {

/// A wing on a hinge at the origin, facing +z, with a trigger reaching 4 units to either side of it.
class DoorTest : public PropsWorld {
protected:
    DoorNew& MakeDoor(bool locked, bool thief) {
        SceneObject& frame = SceneObject::Create("door");
        // Wired before it is created, as a recipe does.
        frame.SetActive(false);
        // A locked door has to leave this layer: the locked door test expects the default one
        // after a single step.
        frame.SetLayer(Layers::kInteractable);
        BoxCollider& reach = frame.Add<BoxCollider>();
        reach.isTrigger = true;
        // A depth of 8 around z = 0 spans -4 to 4, and a height of 6 around y = 3 starts at the
        // floor.
        reach.size = {6, 6, 8};
        reach.center = {0, 3, 0};
        SceneObject& rotor = frame.AddChild("rotor");
        BoxCollider& wing = rotor.Add<BoxCollider>();
        wing.size = {5, 9, 0.3f};
        DoorNew& door = frame.Add<DoorNew>();
        door.Rotor = &rotor;
        door.isLocked = locked;
        door.isThiefDoor = thief;
        door.disableCollierOnOpen = &wing;
        frame.SetActive(true);
        return door;
    }

    /// How far the wing has turned from facing +z, in degrees.
    static float Turned(const DoorNew& door) {
        // Rounding can push the dot product slightly past 1, where acos gives NaN, hence the
        // clamp. The result has no sign: a turn of 120 degrees to either side reads as 120.
        return glm::degrees(std::acos(glm::clamp(glm::dot(door.Rotor->Forward(), kForward), -1.0f, 1.0f)));
    }
};

TEST_F(DoorTest, AThiefDoorSwingsAwayFromTheThiefAndBackButStaysPassable) {
    DoorNew& door = MakeDoor(false, true);
    Character& thief = Walker(kAISeeker, {10, 0, -12});
    Step();
    thief.SetPosition({1, 0, -2});
    // Long enough for the full swing, yet short of the 3 s after which the door swings back.
    Run(1.2);
    ASSERT_TRUE(door.isOpen);
    EXPECT_NEAR(Turned(door), 120, 0.5f);
    EXPECT_GT(door.Rotor->Forward().z, -1.0f);
    // Coming from -z the wing swings away towards +z: its forward turns past the side the thief stands on.
    EXPECT_LT(glm::dot(door.Rotor->Right(), Vec3(1, 0, 0)), 0.0f);
    EXPECT_FALSE(door.disableCollierOnOpen->Enabled());

    Run(3.0);
    EXPECT_NEAR(Turned(door), 0, 0.5f) << "swung back 3 s after it opened";
    EXPECT_TRUE(door.isOpen) << "and still counts as open";
    EXPECT_FALSE(door.disableCollierOnOpen->Enabled()) << "so it stays passable";
}

TEST_F(DoorTest, ASwingBackDueAfterItsDoorHasGoneEndsWithIt) {
    DoorNew& door = MakeDoor(false, true);
    Character& thief = Walker(kAISeeker, {10, 0, -12});
    Step();
    thief.SetPosition({1, 0, -2});
    Run(1.2);
    ASSERT_TRUE(door.isOpen);
    // Counted while the swing back is still pending, so that its removal lowers the number.
    const int running = Tweens::ActiveCount();
    door.Object().Destroy();
    Step(2);
    EXPECT_LT(Tweens::ActiveCount(), running) << "the delayed swing went with the door";
    // Runs past the moment the swing was due, so a leftover callback would act on the destroyed
    // door here.
    Run(3.0);
}

TEST_F(DoorTest, LockedDoorsOpenOnlyAsThiefDoorsForSeekers) {
    struct Case {
        const char* name;
        bool thiefDoor;
        Role role;
        bool opens;
    };
    const Case cases[] = {
        {"locked door, thief", false, kAISeeker, false},
        {"locked door, hider", false, kAIHider, false},
        {"locked thief door, hider", true, kAIHider, false},
        {"locked thief door, thief", true, kAISeeker, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a fresh scene. The level made by the fixture's constructor is replaced
        // as well, before Walker registers a character with it.
        Restart();
        level = &SceneObject::Create("level").Add<LevelManager>();
        DoorNew& door = MakeDoor(true, c.thiefDoor);
        Character& walker = Walker(c.role, {10, 0, -12});
        Step();
        EXPECT_EQ(door.Object().Layer(), Layers::kDefault) << "a locked door sits on the default layer";
        walker.SetPosition({1, 0, -2});
        Run(1.2);
        EXPECT_EQ(door.isOpen, c.opens);
        EXPECT_NEAR(Turned(door), c.opens ? 120 : 0, 0.5f);
    }
}

TEST_F(DoorTest, AnOldDoorOpensForGoodAndMovesItsWingToTheOpenLayer) {
    SceneObject& frame = SceneObject::Create("door");
    BoxCollider& reach = frame.Add<BoxCollider>();
    reach.isTrigger = true;
    reach.size = {6, 6, 8};
    // The trigger and the solid wing share one object, so the door has to pick the right collider
    // of the two.
    BoxCollider& wing = frame.Add<BoxCollider>();
    wing.size = {5, 9, 0.3f};
    Door& door = frame.Add<Door>();
    Character& hider = Walker(kAIHider, {10, 0, -12});
    Step();
    EXPECT_TRUE(door.collider1 == &wing) << "a door without two children is its own wing";
    EXPECT_TRUE(IsNear(door.rotateDoor1, {0, -90, 0}));
    hider.SetPosition({1, 0, -2});
    Run(1.2);
    EXPECT_TRUE(door.isOpen);
    // The turn of -90 degrees reads back as 360 - 90 = 270.
    EXPECT_NEAR(frame.Euler().y, 270, 0.5f);
    EXPECT_EQ(frame.Layer(), Door::openLayer);
    // Leaves the trigger and waits 3 s, giving the door both the reason and the time to close.
    hider.SetPosition({10, 0, -12});
    Run(3.0);
    EXPECT_NEAR(frame.Euler().y, 270, 0.5f) << "it never closes";
}

}  // namespace
