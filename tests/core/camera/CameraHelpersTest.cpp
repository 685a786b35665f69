/*
 * Puts a camera into a running game world and checks what follows it: markers, labels, cooldown
 * bars and the hiding of the player's own body. AddCamera gives a camera the test moves by hand,
 * while the last test lets a CameraBrain move it. AddFigure needs a player, so the tests that use
 * it call Boot and PlayFromLobby first.
 */
#include "core/camera/CameraController.h"
#include "core/camera/FollowPlayer.h"
#include "core/camera/LookAtCamera.h"
#include "core/joysticks/CooldownSprite.h"
#include "core/support/FlowWorld.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/render/Camera.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"

namespace {

class CameraHelpersTest : public FlowWorld {
protected:
    /// The main camera with the gameplay camera on it, high over the yard and looking down at it.
    Ref<CameraController> AddCamera() {
        SceneObject& eye = SceneObject::Create("camera");
        eye.SetPosition({0, 20, -20});
        eye.LookAt({0, 0, 0});
        CameraController& controller = eye.Add<CameraController>();
        controller.camera = &eye.Add<Camera>();
        return &controller;
    }

    /// The user's baby's body: a unit across and two tall, standing on (50, 0, 50).
    SkinnedMeshRenderer& AddFigure() {
        // One triangle is enough, because its corners span the wanted box. Set at (50, 0, 50), the
        // body reaches from 49.5 to 50.5 in x and z and from 0 to 2 in height, the numbers the eye
        // positions below are chosen by.
        MeshData data;
        data.positions = {{-0.5f, 0, -0.5f}, {0.5f, 2, 0.5f}, {0.5f, 0, -0.5f}};
        data.normals = {kForward, kForward, kForward};
        data.indices = {0, 1, 2};
        SceneObject& figure = SceneObject::Create("figure");
        figure.SetPosition({50, 0, 50});
        SkinnedMeshRenderer& body = figure.Add<SkinnedMeshRenderer>(Mesh::Make(data), std::make_shared<Material>());
        Player()->bodyMesh = &body;
        return body;
    }
};

TEST_F(CameraHelpersTest, AMarkerHangsOverThePlayerOnlyWhilePlaying) {
    Boot();
    SceneObject& marker = SceneObject::Create("marker");
    marker.SetPosition({5, 5, 5});
    marker.Add<FollowPlayer>();
    Step(3);
    // Compared exactly and after three frames, since the marker must not have been moved at all
    // before play begins.
    EXPECT_EQ(marker.Position(), Vec3(5, 5, 5)) << "in the lobby it stays";

    PlayFromLobby();
    Step();
    EXPECT_LT(glm::distance(marker.Position(), Player()->Object().Position() + Vec3(0, FollowPlayer::kHeight, 0)),
              0.01f);
}

TEST_F(CameraHelpersTest, LabelsTurnWithTheCameraAndBarsFaceIt) {
    const Ref<CameraController> camera = AddCamera();
    SceneObject& label = SceneObject::Create("label");
    label.SetPosition({8, 1, 3});
    label.Add<LookAtCamera>();
    SceneObject& bar = SceneObject::Create("cooldown");
    bar.SetPosition({-6, 2, 4});
    CooldownSprite& cooldown = bar.Add<CooldownSprite>();
    cooldown.cooldownBar = &bar.AddChild("fill").Add<SpriteRenderer>();
    cooldown.background = &bar.AddChild("back").Add<SpriteRenderer>();
    Step(2);
    EXPECT_LT(glm::distance(label.Forward(), camera->Object().Forward()), 1e-3f) << "the camera's own direction";
    const Vec3 toCamera = glm::normalize(camera->Object().Position() - bar.Position());
    EXPECT_LT(glm::distance(bar.Forward(), toCamera), 1e-3f) << "toward the camera";

    // A second direction shows that the label follows the camera in later frames and was not
    // merely turned once.
    camera->Object().SetEuler({0, 90, 0});
    Step();
    EXPECT_LT(glm::distance(label.Forward(), camera->Object().Forward()), 1e-3f);

    // Pairs of the value set and the width drawn: 0.4 passes through, while -1 and 3 are held to
    // the range 0 to 1. The height must stay 1, so the bar shrinks along x alone.
    const std::pair<float, float> values[] = {{0.4f, 0.4f}, {-1.0f, 0.0f}, {3.0f, 1.0f}};
    for (const auto& [percent, drawn] : values) {
        cooldown.SetValue(percent);
        EXPECT_FLOAT_EQ(cooldown.CooldownBar()->Object().LocalScale().x, drawn) << percent;
        EXPECT_FLOAT_EQ(cooldown.CooldownBar()->Object().LocalScale().y, 1);
    }
}

TEST_F(CameraHelpersTest, ALabelWithoutACameraSwitchesItselfOff) {
    SceneObject& label = SceneObject::Create("label");
    LookAtCamera& look = label.Add<LookAtCamera>();
    Step(2);
    EXPECT_FALSE(look.Enabled());
}

TEST_F(CameraHelpersTest, ThePlayersBodyHidesWhileTheEyeIsInsideItOrPressedAgainstIt) {
    Boot();
    PlayFromLobby();
    const Ref<CameraController> camera = AddCamera();
    SkinnedMeshRenderer& body = AddFigure();
    const struct {
        const char* where;
        Vec3 eye;
        bool hidden;
    } cases[] = {
        {"inside", {50, 1, 50}, true},
        {"a quarter unit behind its back, which then fills the screen", {50, 1.5f, 49.25f}, true},
        {"a readable way off", {50, 2, 46}, false},
        {"over its head, pressed against it", {50, 2.3f, 50}, true},
    };
    // The body's back lies at z 49.5 and its top at 2, so the eyes at 49.25 and at height 2.3 are
    // outside but within 0.3 of it, while z 46 is 3.5 away. The far case sits between hidden ones,
    // so the body has to come back and hide again.
    for (const auto& test : cases) {
        camera->Object().SetPosition(test.eye);
        Step();
        EXPECT_EQ(body.Enabled(), !test.hidden) << test.where;
    }
}

TEST_F(CameraHelpersTest, ThePlayersBodyHidesTheFrameTheBrainSwingsTheEyeIntoIt) {
    Boot();
    PlayFromLobby();
    SceneObject& eye = SceneObject::Create("camera");
    eye.Add<Camera>();
    // A cut puts the eye at the new camera within one frame; a blend would leave it on the way
    // there when the test looks.
    eye.Add<CameraBrain>().defaultBlend.style = BlendStyle::Cut;
    eye.Add<CameraController>();
    SkinnedMeshRenderer& body = AddFigure();
    SceneObject& away = SceneObject::Create("away");
    away.SetPosition({50, 2, 40});
    away.Add<VirtualCamera>();
    Step(2);
    ASSERT_TRUE(body.Enabled());
    SceneObject& inside = SceneObject::Create("inside");
    inside.SetPosition({50, 1, 50});
    inside.Add<VirtualCamera>().priority = 20;
    // A single step on purpose: the body must be judged after the brain has moved the eye, or it
    // would hide one frame late.
    Step();
    ASSERT_LT(glm::distance(eye.Position(), inside.Position()), 1e-3f) << "the brain cuts to the higher camera";
    EXPECT_FALSE(body.Enabled()) << "hidden in the frame drawn from inside it, not the next";
}

}  // namespace
