/*
 * Checks a camera's projection in both directions, its view test, the level of detail picked for
 * it, and how the main and active cameras are found. The fixture supplies one camera; the tests
 * move, turn or reparent it and compare its answers with values worked out by hand or with a
 * plainer way to the same result. No frame is drawn, the camera is asked directly. The last test
 * covers the choice between the two looks and needs no scene.
 */
#include "engine/render/Camera.h"

#include <functional>
#include <vector>

#include "engine/render/GraphicsQuality.h"
#include "engine/render/LodGroup.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

class CameraTest : public EngineTest {
protected:
    // Made while the fixture is constructed, so it is there before the test body adds others. The
    // tests of the main camera and of the walk order count on it being the first in the scene.
    Camera& camera = SceneObject::Create("camera").Add<Camera>();
};

TEST_F(CameraTest, MapsWorldPointsOntoTheViewportAndBack) {
    camera.Object().SetPosition({0, 2, 0});
    const Vec3 ahead = camera.WorldToViewportPoint({0, 2, 10});
    EXPECT_TRUE(IsNear(ahead, {0.5f, 0.5f, 10}));
    EXPECT_GT(camera.WorldToViewportPoint({3, 2, 10}).x, 0.5f) << "x runs right";
    EXPECT_GT(camera.WorldToViewportPoint({0, 5, 10}).y, 0.5f) << "y runs up";

    const Ray ray = camera.ViewportPointToRay({0.5f, 0.5f});
    EXPECT_TRUE(IsNear(ray.origin, {0, 2, 0}));
    EXPECT_TRUE(IsNear(ray.direction, kForward));

    camera.orthographic = true;
    camera.orthographicSize = 10;
    camera.viewport = {0, 0, 1, 1};
    // The orthographic size is half the height in view: the point lies 4 - 2 = 2 above the camera,
    // which is 2 / (2 * 10) = 0.1 of the height, so y is 0.5 + 0.1 = 0.6.
    EXPECT_TRUE(IsNear(camera.WorldToViewportPoint({0, 4, 10}), {0.5f, 0.6f, 10}));
}

TEST_F(CameraTest, PutsSeveralPointsOnScreenAsItPutsEachOne) {
    camera.Object().SetPosition({1, 2, -3});
    camera.Object().SetEuler({10, 20, 0});
    // Off the corner and with unequal sides, so that the viewport's offset and its scale both
    // enter the result.
    camera.viewport = {0.25f, 0.1f, 0.5f, 0.8f};
    // The last point lies 7 units behind the camera before it turns; the batch must agree with the
    // single call there too.
    std::vector<Vec3> points = {{0, 0, 5}, {3, -1, 8}, {-2, 4, 1}, {0, 2, -3}, {1, 2, -10}};
    for (const bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        std::vector<Vec3> onScreen = points;
        camera.WorldToScreenPoints(onScreen);
        for (size_t i = 0; i < points.size(); ++i) {
            EXPECT_TRUE(SameBits(onScreen[i], camera.WorldToScreenPoint(points[i]))) << orthographic << " " << i;
        }
    }
}

TEST_F(CameraTest, ProjectsThroughWhereItStandsNowAndItsLensNow) {
    // A view worked out once must not outlive a move of the rig above the camera, a turn or a new lens.
    SceneObject& rig = SceneObject::Create("rig");
    camera.Object().SetParent(&rig);
    const Vec3 point{0, 0, 10};
    EXPECT_TRUE(IsNear(camera.WorldToViewportPoint(point), {0.5f, 0.5f, 10}));
    rig.SetPosition({0, 0, 5});
    EXPECT_TRUE(IsNear(camera.WorldToViewportPoint(point), {0.5f, 0.5f, 5})) << "the rig moved";
    rig.SetEuler({0, 180, 0});
    EXPECT_LT(camera.WorldToViewportPoint(point).z, 0) << "the rig turned round";
    rig.SetEuler({0, 0, 0});
    // Measured with the rig facing forward again, so that the lens is all that differs in the next
    // comparison.
    const float wide = camera.WorldToViewportPoint({2, 0, 10}).x;
    camera.fieldOfView = 30;
    EXPECT_GT(camera.WorldToViewportPoint({2, 0, 10}).x, wide) << "a narrower lens spreads the view";
    // From the rig at z 5 the box is 5 ahead and 6 to the side. At 30 degrees half the view's
    // height there is 5 * tan(15) = 1.3, far short of it; at 90 degrees it is 5, and the wider
    // screen takes in the rest.
    EXPECT_FALSE(camera.Sees(Bounds::Around({6, 0, 10}, Vec3(0.1f))));
    camera.fieldOfView = 90;
    EXPECT_TRUE(camera.Sees(Bounds::Around({6, 0, 10}, Vec3(0.1f))));
}

TEST_F(CameraTest, SeesOnlyBoxesWithinItsView) {
    EXPECT_TRUE(camera.Sees(Bounds::Around({0, 0, 10}, Vec3(1))));
    EXPECT_FALSE(camera.Sees(Bounds::Around({0, 0, -10}, Vec3(1)))) << "behind";
    EXPECT_FALSE(camera.Sees(Bounds::Around({0, 0, 2000}, Vec3(1)))) << "past the far plane";
    EXPECT_FALSE(camera.Sees(Bounds::Around({100, 0, 10}, Vec3(1))));
    EXPECT_TRUE(camera.Sees(Bounds::Around({0, 0, 0}, Vec3(1)))) << "around the camera";
}

TEST_F(CameraTest, LodGroupsPickCoarserLevelsFartherOff) {
    LodGroup& group = SceneObject::Create("tree").Add<LodGroup>();
    group.size = 3;
    group.levels = {{0.3f, {}}, {0.05f, {}}};
    camera.fieldOfView = 60;
    // The height in view one unit away from a 60 degree lens, about 1.155. A group of size 3
    // therefore fills 3 / (1.155 * distance) of it: 0.52 at 5, and exactly 0.3 at 8.66 and 0.05 at
    // 51.96, so one unit past either limit must give the next level, or -1 past the last.
    const float viewHeightPerUnit = 2 * std::tan(30 * kDegToRad);
    const struct {
        float distance;
        int level;
    } cases[] = {{5, 0}, {3 / (0.3f * viewHeightPerUnit) + 1, 1}, {3 / (0.05f * viewHeightPerUnit) + 1, -1}};
    for (const auto& c : cases) {
        group.Object().SetPosition({0, 0, c.distance});
        EXPECT_EQ(group.LevelFor(camera), c.level) << c.distance;
    }
    // A bias takes the coarser level sooner: just within the fine level's reach, half the bias leaves it.
    group.Object().SetPosition({0, 0, 3 / (0.3f * viewHeightPerUnit) - 0.5f});
    // At 8.16 the group fills 0.318 of the height, just over 0.3. Half of that is 0.159, which
    // falls to level 1 but stays above its limit of 0.05.
    EXPECT_EQ(group.LevelFor(camera), 0);
    EXPECT_EQ(group.LevelFor(camera, 0.5f), 1);
}

TEST_F(CameraTest, MainIsTheTaggedCameraElseTheFirstOnScreen) {
    EXPECT_EQ(Camera::Main(), &camera);
    // Created after the fixture's camera, so that finding it shows the tag outranks the order.
    Camera& tagged = SceneObject::Create("main").Add<Camera>();
    tagged.Object().SetTag(Camera::kMainCameraTag);
    EXPECT_EQ(Camera::Main(), &tagged);
    tagged.Object().SetActive(false);
    EXPECT_EQ(Camera::Main(), &camera);
}

// The registry must give what a walk of the scenes gives, however the trees are rearranged.
TEST_F(CameraTest, ActiveCamerasComeInTheOrderOfASceneWalk) {
    // The plain way to the answer: search the scenes afresh and keep what is active and enabled.
    const auto walked = [] {
        std::vector<Ref<Camera>> found;
        for (const Ref<Camera>& c : Scenes::FindAll<Camera>()) {
            if (c->IsActiveAndEnabled()) found.push_back(c);
        }
        return found;
    };
    SceneObject& rig = SceneObject::Create("rig");
    // Two cameras on one object, so that the order of components within an object is compared as
    // well.
    Camera& second = rig.Add<Camera>();
    Camera& onRig = rig.Add<Camera>();
    SceneObject& child = SceneObject::Create("child");
    child.Add<Camera>();
    SceneObject& later = SceneObject::Create("later");
    later.Add<Camera>();

    // The changes add up, each working on the tree the ones before left, so their order matters.
    // By the time the rig is destroyed, the child, the later object and the fixture's camera all
    // hang below it, and no later change may touch them.
    const std::vector<std::function<void()>> changes = {
        [&] { child.SetParent(&rig); },
        [&] { later.SetParent(&rig); },
        [&] { later.SetSiblingIndex(0); },
        [&] { camera.Object().SetParent(&child); },
        [&] { rig.MoveToLast(); },
        [&] { second.SetEnabled(false); },
        [&] { child.SetActive(false); },
        [&] { Scenes::KeepAcrossLoads(rig); },
        [&] { child.SetActive(true); },
        [&] { onRig.Object().DestroyNow(); },
        [&] { Step(); },
    };
    EXPECT_EQ(Camera::AllActive(), walked());
    for (size_t i = 0; i < changes.size(); ++i) {
        changes[i]();
        EXPECT_EQ(Camera::AllActive(), walked()) << "after change " << i;
    }
    EXPECT_TRUE(Camera::AllActive().empty()) << "the rig went, and all its cameras with it";
}

TEST(GraphicsQualityTest, AutoTakesTheLowLookOnASoftwareRenderer) {
    // The renderer decides for Auto alone; a look asked for by name is kept whichever renderer is
    // there.
    EXPECT_EQ(ChooseLook(GraphicsSetting::Auto, true), Look::Low);
    EXPECT_EQ(ChooseLook(GraphicsSetting::Auto, false), Look::High);
    EXPECT_EQ(ChooseLook(GraphicsSetting::High, true), Look::High);
    EXPECT_EQ(ChooseLook(GraphicsSetting::Low, false), Look::Low);
    EXPECT_EQ(ParseGraphicsSetting("high"), GraphicsSetting::High);
    EXPECT_EQ(ParseGraphicsSetting("ultra"), std::nullopt);
}
