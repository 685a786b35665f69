/*
 * Renders two scenes into the shared offscreen screen, first to report triangle counts and frame
 * time, then to compare the big house drawn with and without its render zones. Both tests follow
 * one path: set the low look and the screen size, define the templates and the scene, load it and
 * step until it is ready, then put a camera of their own into it. The table of scenes feeds both
 * tests, the second one by index. Each test destroys its camera before it unloads the scene and
 * steps two more frames.
 */
#include <fmt/format.h>

#include <cmath>
#include <cstdlib>
#include <random>

#include "content/scenes/BigHouseScene.h"
#include "content/scenes/PlaygroundScene.h"
#include "content/world/WorldTemplates.h"
#include "core/level/LevelManager.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/input/Input.h"
#include "engine/navigation/NavMesh.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderZone.h"
#include "engine/scene/Scene.h"
#include "engine/window/Window.h"
#include "support/EngineTest.h"
#include "support/OffscreenScreen.h"
#include "support/ViewShot.h"
#include "support/ZoneViews.h"

namespace {

constexpr Vec2Int kSize = OffscreenScreen::kSize;

struct View {
    const char* name;
    Vec3 eye;
    Vec3 lookAt;
};

/// Where a player's camera stands in each room and round the grounds: behind and above a baby's head.
const struct {
    const char* scene;
    void (*build)(Scene&);
    // The second test reads these views by the entry's index, so they must stay beside the scene
    // whose rooms they describe.
    std::vector<View> views;
} kScenes[] = {
    {PlaygroundScene::kName,
     PlaygroundScene::Build,
     {{"clubhouse", {-4, 6, -8}, {-20, 2, 6}},
      {"snack-bar", {24, 6, -8}, {6, 2, 8}},
      {"play-mat", {-40, 6, -20}, {-54, 2, -42}},
      {"wheel", {-30, 6, 24}, {-48, 6, 44}},
      {"train", {22, 6, 20}, {40, 2, 40}},
      {"trampoline", {24, 6, -40}, {44, 3, -54}},
      {"grove", {36, 6, 40}, {60, 3, 60}},
      {"gate", {0, 6, -66}, {0, 3, 0}},
      {"over-the-fence", {-60, 7, 0}, {-140, 7, 0}}}},
    {BigHouseScene::kName,
     BigHouseScene::Build,
     {{"living-room", {-22, 6, -10}, {-40, 2, 8}},
      {"hall", {8, 6, -10}, {-10, 5, 8}},
      {"kitchen", {40, 6, -10}, {26, 2, 10}},
      {"playroom", {-22, 6, 20}, {-40, 2, 38}},
      {"dining-room", {8, 6, 18}, {-6, 2, 38}},
      {"laundry", {40, 6, 18}, {26, 2, 38}},
      {"stairs", {-4, 5, -12}, {-12, 8, 8}},
      {"balcony", {10, 18, 11}, {-6, 13, 11}},
      {"nursery", {-22, 18, 18}, {-40, 14, 38}},
      {"attic", {8, 18, 18}, {-6, 14, 38}},
      {"bedroom", {40, 18, 18}, {26, 14, 38}},
      {"front-yard", {40, 6, -62}, {-10, 3, -40}},
      {"back-yard", {-60, 6, 100}, {20, 3, 70}},
      {"pond", {60, 6, -10}, {72, 2, 15}},
      {"wheel", {30, 6, 62}, {30, 8, 84}},
      {"train", {-60, 6, -6}, {-74, 2, -22}},
      {"over-the-fence", {-70, 7, 40}, {-160, 7, 40}}}},
};

class LevelScenesRenderTest : public EngineTest {
protected:
    // Returns the triangle count of the shot, which the first test prints and folds into its
    // maximum.
    static int Shoot(Camera& camera, const std::string& name, Vec3 eye, Vec3 lookAt, float fieldOfView) {
        return ShootView(camera, name, eye, lookAt, fieldOfView);
    }
};

// Draws every lobby view and a player's view of each room and of the grounds in the low look, and reports the
// triangles in view and the frame time.
TEST_F(LevelScenesRenderTest, DrawsEveryRoomAndTheGroundsInTheLowLook) {
    OffscreenScreen& screen = OffscreenScreen::Shared();
    // A failed assertion returns from the test here, before the graphics pointer below is
    // dereferenced.
    ASSERT_TRUE(screen.window) << "no offscreen window to draw into";
    Graphics& graphics = *screen.graphics;
    graphics.SetLook(Look::Low);
    Input::SetScreenSize(Vec2(kSize));
    WorldTemplates::Define();
    for (const auto& plan : kScenes) {
        SCOPED_TRACE(plan.scene);
        Scenes::Define(plan.scene, plan.build);
        Ref<Scene> scene = Scenes::Load(plan.scene);
        // Runs at most ten frames and stops early once the scene is loaded and the mesh baked;
        // `scene` is tested first because it is dereferenced next.
        for (int frame = 0; frame < 10 && !(scene && scene->IsLoaded() && NavMesh::IsBaked()); ++frame) Step();
        ASSERT_TRUE(scene && scene->IsLoaded());
        SceneObject& eye = SceneObject::Create("camera");
        Camera& camera = eye.Add<Camera>();
        camera.nearClip = 0.5f;
        camera.farClip = 1000;

        // Starts again at 0 for each scene and takes in both loops below. It is only printed: no
        // triangle budget is asserted.
        int most = 0;
        for (const Ref<VirtualCamera>& map : LevelManager::Instance->mapCameras) {
            const SceneObject& rig = map->Object();
            const std::string name = std::string(plan.scene) + "-" + rig.Name();
            // Uses the rig's own position, direction and field of view, not the pose a view works
            // out for the screen's shape. The target is just a point ahead along the forward
            // vector.
            const int triangles = Shoot(camera, name, rig.Position(), rig.Position() + rig.Forward(), map->fieldOfView);
            std::printf("%-28s %6d triangles\n", name.c_str(), triangles);
            most = std::max(most, triangles);
        }
        for (const View& view : plan.views) {
            const std::string name = std::string(plan.scene) + "-" + view.name;
            const int triangles = Shoot(camera, name, view.eye, view.lookAt, 50);
            std::printf("%-28s %6d triangles\n", name.c_str(), triangles);
            most = std::max(most, triangles);
        }

        // The frame time is taken from the first lobby camera, whatever view was shot last, so
        // figures from different runs compare. `front()` needs the level to have at least one map
        // camera.
        const SceneObject& rig = LevelManager::Instance->mapCameras.front()->Object();
        camera.Object().SetPosition(rig.Position());
        camera.Object().SetRotation(rig.Rotation());
        const double median = MedianFrameMs(15);
        std::printf(
            "%s in the low look: at most %d triangles in view, median %.1f ms a frame from the first lobby "
            "view\n",
            plan.scene, most, median);
        // `rig` above refers to an object of the loaded scene, so nothing may read it once the
        // scene is unloaded.
        eye.DestroyNow();
        Scenes::Unload(scene);
        Step(2);
    }
}

// The big house's zones, upstairs too, leave out only what cannot be seen: every view draws the same picture with them
// as without, and views from the rooms draw fewer triangles.
TEST_F(LevelScenesRenderTest, BigHouseZonesLeaveOutNothingThatShows) {
    OffscreenScreen& screen = OffscreenScreen::Shared();
    ASSERT_TRUE(screen.window) << "no offscreen window to draw into";
    Graphics& graphics = *screen.graphics;
    graphics.SetLook(Look::Low);
    Input::SetScreenSize(Vec2(kSize));
    WorldTemplates::Define();
    Scenes::Define(BigHouseScene::kName, BigHouseScene::Build);
    Ref<Scene> scene = Scenes::Load(BigHouseScene::kName);
    for (int frame = 0; frame < 10 && !(scene && scene->IsLoaded() && NavMesh::IsBaked()); ++frame) Step();
    ASSERT_TRUE(scene && scene->IsLoaded());
    SceneObject& eye = SceneObject::Create("camera");
    Camera& camera = eye.Add<Camera>();
    camera.nearClip = 0.5f;
    camera.farClip = 1000;
    const std::vector<Ref<RenderZone>> zones = Scenes::FindAll<RenderZone>();
    // Stops before the comparison if a zone was added or lost, since the shots below were chosen
    // for this division of the house.
    ASSERT_EQ(zones.size(), 10u) << "nine rooms and the outdoors";

    std::vector<ZoneView> shots;
    // Index 1 must be the big house's entry: after a reordering of the table these would be
    // another scene's views.
    for (const View& view : kScenes[1].views) shots.push_back({view.name, view.eye, view.lookAt});
    // These five look from one room or storey into another: the first goes from height 4 on the
    // ground floor up to 17 in the attic.
    shots.push_back({"hall up into the attic", {4, 4, -8}, {4, 17, 18}});
    shots.push_back({"attic out onto the balcony", {4, 17, 22}, {0, 3, -10}});
    shots.push_back({"kitchen up at the bedroom", {40, 4, -10}, {32, 22, 28}});
    shots.push_back({"nursery through the attic", {-26, 17, 26}, {40, 15, 26}});
    shots.push_back({"dining room under the attic", {4, 5, 36}, {0, 14, 10}});
    // And anywhere in the rooms, up and down, looking any way, the eye near walls and floors too.
    std::mt19937 random(5);
    // The generator's fixed seed repeats the same views on every run with the same standard
    // library, so a failure can be reproduced.
    std::uniform_real_distribution<float> unit(0, 1);
    for (int i = 0; i < 40; ++i) {
        // Spans x from -47 to 47, y from 1 to 23 and z from -13 to 41; three draws of 0.5 give (0,
        // 12, 14). The braces fix the order of the draws from left to right, which parentheses
        // would not. This `eye` hides the camera object's within the loop.
        const Vec3 eye{-47 + 94 * unit(random), 1 + 22 * unit(random), -13 + 54 * unit(random)};
        const float yaw = 6.2832f * unit(random);
        // The level part has length 1 and the rise runs from -0.8 to 0.4, so the view tilts from
        // about 39 degrees down to 22 up. A yaw of 0 looks along positive z.
        const Vec3 at = eye + Vec3(std::sin(yaw), 1.2f * unit(random) - 0.8f, std::cos(yaw));
        shots.push_back({fmt::format("from {} {} {} turned {}", eye.x, eye.y, eye.z, yaw), eye, at, false});
    }
    ExpectZonesLeaveOutNothingThatShows(graphics, camera, zones, shots);
    eye.DestroyNow();
    Scenes::Unload(scene);
    Step(2);
}

}  // namespace
