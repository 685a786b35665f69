/*
 * Feeds simulated stick, key and touch input through the player's controls and reads back what
 * came of it: where the baby stands, the camera's axis values, and which controls are still
 * active. The fixture builds a tagged camera, a canvas with its controls and one manual character,
 * then steps once before a test body runs. From there a test sets an input, advances time with
 * Play or Step, and compares the result, mostly within a tolerance. Input is set through static
 * calls, so the keys pressed here are released again in the same test.
 */
#include "core/camera/CameraController.h"
#include "core/joysticks/CanvasController.h"
#include "core/joysticks/JumpJoystick.h"
#include "core/joysticks/RotationJoystick.h"
#include "engine/camera/FreeLookCamera.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DragArea.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSystem.h"
#include "gameplay/ai/MoverFSM.h"
#include "gameplay/player/ManualBehaviour.h"
#include "gameplay/player/ManualMover.h"
#include "gameplay/support/AIWorld.h"

namespace {

using Quenda::Crandle::CanvasController;

/// The yard with the user's baby on it, a main camera, and the controls' canvas: the movement stick and a look pad
/// over the whole screen.
class ControlsTest : public AIWorld {
protected:
    static constexpr Role kUser = Role::Manual | Role::Hider | Role::Baby;

    ControlsTest() {
        // Touch positions below are pixels on this screen, so the look test's 640 pixel drag is
        // half its width.
        Input::SetScreenSize({1280, 720});
        BakeAndMap();
        SceneObject& eye = SceneObject::Create("camera");
        // Nothing here hands this camera to the baby or the stick; the tag is what marks it as the
        // main one.
        eye.SetTag(Camera::kMainCameraTag);
        eye.Add<Camera>();
        camera = &eye.Add<CameraController>();
        camera->FreeLookCamera = &eye.AddChild("orbit").Add<FreeLookCamera>();

        SceneObject& canvas = UiSystem::CreateCanvas("controls");
        controls = &canvas.Add<CanvasController>();
        RectTransform& padRect = UiSystem::AddElement(canvas, "pad");
        padRect.Stretch();
        // A clear image gives the pad a graphic without hiding the yard behind it.
        padRect.Object().Add<UiImage>().color = kClear;
        padRect.Object().Add<DragArea>();
        pad = &padRect.Object().Add<RotationJoystick>();
        RectTransform& stickRect = UiSystem::AddElement(canvas, "stick");
        stickRect.Place({0, 0}, {300, 300}, {300, 300});
        stick = &stickRect.Object().Add<Joystick>();
        stick->name = "Movement";
        // The key test needs this: it presses W and expects this same stick to walk the baby.
        stick->keys = true;
        RectTransform& jumpRect = UiSystem::AddElement(canvas, "jump");
        jumpRect.Place({1, 0}, {-200, 200}, {200, 200});
        jumpRect.Object().Add<UiImage>();
        jump = &jumpRect.Object().Add<JumpJoystick>();
        jump->button = &jumpRect.Object().Add<Button>();
        controls->MovementJoystick = stick;
        controls->RotationJoystick = pad;
        baby = &Spawn(kUser, {0, 0, 0});
        Step();
    }

    /// The camera looking along +X, as the user would see the yard turned east.
    void FaceEast() { camera->Object().SetEuler({0, 90, 0}); }

    // Set once in the constructor and not reassigned, so the tests use these without null checks.
    Ref<CameraController> camera;
    Ref<CanvasController> controls;
    Ref<RotationJoystick> pad;
    Ref<Joystick> stick;
    Ref<JumpJoystick> jump;
    Ref<Character> baby;
};

// With the camera yawed 90 degrees, up on the stick has to become world +x and right has to become
// world -z. One second at about 12 units a second ends near x = 12.
TEST_F(ControlsTest, TheStickWalksTheBabyRelativeToTheCamera) {
    FaceEast();
    stick->Hold({0, 1});
    Play(1);
    const Vec3 at = baby->Object().Position();
    EXPECT_NEAR(at.x, 12, 1) << "forward on the stick is the camera's forward, at the player's speed";
    EXPECT_NEAR(at.z, 0, 0.1f);

    stick->Hold({1, 0});
    Play(0.5);
    // Half a second at that speed is about 6 units, so asking for more than 5 leaves some slack.
    EXPECT_LT(baby->Object().Position().z, at.z - 5) << "right of an eastward camera is south";
}

TEST_F(ControlsTest, AManualNodeWalksTheBabyAsItsOwnMoverDoes) {
    FaceEast();
    ManualBehaviour node(*baby);
    stick->Hold({0, 1});
    // Sixty updates, each followed by a step, stand in for the Play(1) of the test above and must
    // cover the same 12 units. Updating before stepping lets each step act on that frame's input.
    for (int frame = 0; frame < 60; ++frame) {
        node.Update();
        Step();
    }
    const Vec3 at = baby->Object().Position();
    EXPECT_NEAR(at.x, 12, 1) << "the stick's forward is the camera's, at the player's speed";
    EXPECT_NEAR(at.z, 0, 0.1f);
}

TEST_F(ControlsTest, SmallPushesAreIgnoredAndKeysPushTheStick) {
    // The first two cases bracket the dead zone: a push of 0.3 must do nothing and 0.32 must walk.
    // The third tries a small push on the other axis with the opposite sign.
    const struct {
        Vec2 push;
        bool moves;
    } cases[] = {{{0.3f, 0}, false}, {{0.32f, 0}, true}, {{0, -0.2f}, false}};
    for (const auto& c : cases) {
        // Measured afresh for each case, because the 0.32 push leaves the baby somewhere else.
        const Vec3 before = baby->Object().Position();
        stick->Hold(c.push);
        Play(0.5);
        EXPECT_EQ(glm::distance(before, baby->Object().Position()) > 0.5f, c.moves) << c.push.x << ", " << c.push.y;
    }
    // The last case left the stick at -0.2, so it is centred to make the key the only push.
    stick->Hold({0, 0});
    const Vec3 before = baby->Object().Position();
    Input::SetKey(Key::W, true);
    Play(0.5);
    Input::SetKey(Key::W, false);
    // The camera is not turned in this test, so forward is +z.
    EXPECT_GT(baby->Object().Position().z, before.z + 4) << "W walks forward";
}

TEST_F(ControlsTest, JumpsAboutAUnitHighFallsAndLands) {
    // Lets the baby settle first, so that the peak is measured from the ground.
    Play(0.5);
    ASSERT_NEAR(baby->Object().Position().y, 0, 0.1f);
    Input::SetKey(Key::Space, true);
    // The key is held for two frames, and the flag is read before the release.
    Play(2.0 / 60);
    EXPECT_TRUE(JumpJoystick::IsJumpPressed) << "Space presses the jump button";
    Input::SetKey(Key::Space, false);
    float peak = 0;
    // Ninety frames are 1.5 s, enough for the whole jump. The height is sampled after every frame,
    // since the final position alone would not show the peak.
    for (int frame = 0; frame < 90; ++frame) {
        Play(1.0 / 60);
        peak = std::max(peak, baby->Object().Position().y);
    }
    EXPECT_NEAR(peak, 0.8f, 0.15f) << "the default jump";
    EXPECT_NEAR(baby->Object().Position().y, 0, 0.1f) << "back on the ground";
    // The cast yields null if another behaviour is active, and the assert then ends the test
    // before the pointer is used.
    const auto* mover = dynamic_cast<ManualMover*>(baby->Mover()->ActiveBehaviour());
    ASSERT_TRUE(mover);
    EXPECT_FALSE(mover->IsJumping());
}

// The drop from 3 units has 1.5 s to finish. The stick is held forward throughout, so any walking
// would show up in z.
TEST_F(ControlsTest, ACharacterThatCannotMoveIgnoresTheStickButStillFalls) {
    baby->SetPosition({0, 3, 0});
    baby->SetCanMove(false);
    stick->Hold({0, 1});
    Play(1.5);
    const Vec3 at = baby->Object().Position();
    EXPECT_NEAR(at.y, 0, 0.1f);
    EXPECT_NEAR(at.z, 0, 0.01f);
}

TEST_F(ControlsTest, TheLookPadTurnsTheOrbitAndABlockedPadDoesNothing) {
    // A finger dragged right 64 pixels a frame: 3840 a second, 2.4 screen widths and a quarter.
    Input::PutTouchDown(1, {400, 360});
    Step();
    for (int frame = 1; frame <= 10; ++frame) {
        Input::MoveTouch(1, {400.0f + 64 * frame, 360});
        Step();
    }
    EXPECT_NEAR(camera->xAxisValue, 120, 13);
    // Compared exactly, because the orbit has to carry the controller's own value.
    EXPECT_EQ(camera->FreeLookCamera->xAxis.value, camera->xAxisValue);

    // The first finger is still down here, so the next move would turn the camera if the pad were
    // listening.
    pad->SetActive(false);
    const float turned = camera->xAxisValue;
    Input::MoveTouch(1, {1100, 200});
    Step();
    EXPECT_EQ(camera->xAxisValue, turned);

    // Dragging down raises the camera, and it stops at the top rig however long the drag goes on.
    pad->SetActive(true);
    // The old finger is lifted and a step run, so the first drag has ended before the second
    // finger goes down.
    Input::LiftTouch(1, {1100, 200});
    Step();
    camera->yAxisValue = 0.5f;
    Input::PutTouchDown(2, {600, 20});
    Step();
    // The finger goes from y = 20 to 680, which keeps it on the 720 pixel screen. The axis starts
    // at 0.5 and must end at exactly 1, not beyond.
    for (int frame = 1; frame <= 60; ++frame) {
        Input::MoveTouch(2, {600, 20.0f + 11 * frame});
        Step();
    }
    EXPECT_EQ(camera->yAxisValue, 1);
}

TEST_F(ControlsTest, TheHeadingWrapsPastAHalfTurn) {
    camera->xAxisValue = 170;
    // With the pad off, only the wrap can change the heading: 170 is in range and stays, while 200
    // becomes 200 - 360 = -160 during the step.
    pad->SetActive(false);
    Step();
    EXPECT_FLOAT_EQ(camera->xAxisValue, 170);
    camera->xAxisValue = 200;
    Step();
    EXPECT_FLOAT_EQ(camera->xAxisValue, -160);
}

TEST_F(ControlsTest, BlockingTheStickStopsTheBabyAndLeavesTheLookPad) {
    // The stick stays held from here on, so the baby stops because of the block and not because
    // the push ended.
    stick->Hold({0, 1});
    Play(0.2);
    controls->SetBlockInputWhenInteract(true);
    const Vec3 at = baby->Object().Position();
    Play(0.5);
    EXPECT_TRUE(IsNear(baby->Object().Position(), at, 0.05f));
    EXPECT_TRUE(pad->Active());
    controls->SetActive(false);
    EXPECT_FALSE(pad->Active());
    // Activation is not checked at once but after three steps. The test never lifts the block
    // itself, yet the stick must be enabled again.
    controls->WaitForCameraThenSetActive(true);
    Step(3);
    EXPECT_TRUE(pad->Active());
    EXPECT_TRUE(stick->Enabled());
}

}  // namespace
