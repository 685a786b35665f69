#include <cstdlib>
#include <random>

#include "content/models/FigureLooks.h"
#include "content/scenes/CottageFixture.h"
#include "content/scenes/CottagePlan.h"
#include "core/level/LevelManager.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderZone.h"
#include "engine/window/Window.h"
#include "support/OffscreenScreen.h"
#include "support/ViewShot.h"
#include "support/ZoneViews.h"

namespace {

constexpr Vec2Int kSize = OffscreenScreen::kSize;

/// Where a player's camera stands in each room and round the yard: behind and above a baby's head.
const struct {
    const char* name;
    Vec3 eye;
    Vec3 lookAt;
} kPlayerViews[] = {
    {"living-room", {-4, 6, -10}, {-15, 2, 8}},      {"kitchen", {22, 6, -10}, {6, 2, 10}},
    {"nursery", {-4, 6, 18}, {-15, 2, 38}},          {"bedroom", {24, 6, 18}, {6, 2, 36}},
    {"porch", {-14, 6, -40}, {-14, 3, -14}},         {"front-yard", {40, 6, -50}, {-10, 3, -30}},
    {"back-yard", {-50, 6, 70}, {10, 3, 50}},        {"east-yard", {60, 6, -20}, {50, 3, 40}},
    {"over-the-fence", {-40, 7, 40}, {-120, 7, 40}},
};

/// A figure standing in its rest pose at `at` on the floor, dressed as the level's characters are.
SceneObject& Stand(const char* name, Vec3 at, float yaw, float height, int skin = 0) {
    SceneObject& root = SceneObject::Create(name);
    root.SetPosition(at);
    root.SetEuler({0, yaw, 0});
    const CharacterFigures::Figure figure = height > 5 ? CharacterFigures::Thief(root) : CharacterFigures::Baby(root);
    for (size_t variant = 0; variant < figure.variants.size(); ++variant) {
        figure.variants[variant].object->SetActive(static_cast<int>(variant) == skin);
    }
    FigureLooks::Dress(figure, height);
    return root;
}

}  // namespace

class CottageRenderTest : public CottageTest {
protected:
    static int Shoot(Camera& camera, const std::string& name, Vec3 eye, Vec3 lookAt, float fieldOfView) {
        return ShootView(camera, "cottage-" + name, eye, lookAt, fieldOfView);
    }
};

// Draws every lobby view and a player's view of each room and of the yard in the low look, and reports the
// triangles in view and the frame time.
TEST_F(CottageRenderTest, DrawsEveryRoomAndTheYardInTheLowLook) {
    OffscreenScreen& screen = OffscreenScreen::Shared();
    ASSERT_TRUE(screen.window) << "no offscreen window to draw into";
    Graphics& graphics = *screen.graphics;
    graphics.SetLook(Look::Low);
    Input::SetScreenSize(Vec2(kSize));
    LoadCottage();
    SceneObject& eye = SceneObject::Create("camera");
    Camera& camera = eye.Add<Camera>();
    camera.nearClip = 0.5f;
    camera.farClip = 1000;

    int most = 0;
    for (const Ref<VirtualCamera>& map : LevelManager::Instance->mapCameras) {
        const SceneObject& rig = map->Object();
        const int triangles =
            Shoot(camera, rig.Name(), rig.Position(), rig.Position() + rig.Forward(), map->fieldOfView);
        std::printf("%-16s %6d triangles\n", rig.Name().c_str(), triangles);
        most = std::max(most, triangles);
    }
    for (const auto& view : kPlayerViews) {
        const int triangles = Shoot(camera, view.name, view.eye, view.lookAt, 50);
        std::printf("%-16s %6d triangles\n", view.name, triangles);
        most = std::max(most, triangles);
    }

    // The frame time of the busiest lobby view.
    const SceneObject& rig = LevelManager::Instance->mapCameras.front()->Object();
    camera.Object().SetPosition(rig.Position());
    camera.Object().SetRotation(rig.Rotation());
    const double median = MedianFrameMs(15);
    std::printf(
        "The cottage in the low look at %dx%d on %s: at most %d triangles in view, median %.1f ms a frame "
        "from the front view\n",
        kSize.x, kSize.y, graphics.RendererName().c_str(), most, median);
}

// The rooms' zones leave out only what cannot be seen: every view draws the same picture with them as without, and
// views from the rooms and the yard draw fewer triangles.
TEST_F(CottageRenderTest, RoomZonesLeaveOutNothingThatShows) {
    OffscreenScreen& screen = OffscreenScreen::Shared();
    ASSERT_TRUE(screen.window) << "no offscreen window to draw into";
    Graphics& graphics = *screen.graphics;
    graphics.SetLook(Look::Low);
    Input::SetScreenSize(Vec2(kSize));
    LoadCottage();
    Camera& camera = SceneObject::Create("camera").Add<Camera>();
    camera.nearClip = 0.5f;
    camera.farClip = 1000;
    const std::vector<Ref<RenderZone>> zones = Scenes::FindAll<RenderZone>();
    ASSERT_EQ(zones.size(), 5u) << "four rooms and the outdoors";

    std::vector<ZoneView> views;
    for (const auto& view : kPlayerViews) views.push_back({view.name, view.eye, view.lookAt});
    views.push_back({"nursery through two doorways to the porch", {-7.7f, 5, 21}, {-15, 3, -16}});
    views.push_back({"standing in a doorway", {-9, 5, 14}, {10, 3, 20}});
    views.push_back({"kitchen out of its door", {18, 5, 2}, {40, 3, -2}});
    views.push_back({"over the walls", {0, 20, -34}, {0, 0, 10}});
    // And anywhere in the rooms and round the yard, looking any way, the eye near walls too.
    {
        std::mt19937 random(11);
        std::uniform_real_distribution<float> unit(0, 1);
        for (int i = 0; i < 40; ++i) {
            const bool inside = i % 2 == 0;
            Vec3 eye = inside ? Vec3(-29 + 58 * unit(random), 1 + 9 * unit(random), -13 + 54 * unit(random))
                              : Vec3(-66 + 132 * unit(random), 1 + 10 * unit(random), -58 + 132 * unit(random));
            const float yaw = 6.2832f * unit(random);
            const Vec3 at = eye + Vec3(std::sin(yaw), -0.6f * unit(random), std::cos(yaw));
            views.push_back({fmt::format("from {} {} {} turned {}", eye.x, eye.y, eye.z, yaw), eye, at, false});
        }
    }
    ExpectZonesLeaveOutNothingThatShows(graphics, camera, zones, views);
}

// The living room as the look has it, with two babies and a thief in it: both looks save as PNG into
// $TIPTOE_RENDER_SHOTS when it is set, and the low look keeps near the triangles a software renderer draws at 60
// frames a second.
TEST_F(CottageRenderTest, DrawsTheFurnishedLivingRoomInBothLooksWithinTheBudget) {
    OffscreenScreen& screen = OffscreenScreen::Shared();
    ASSERT_TRUE(screen.window) << "no offscreen window to draw into";
    Graphics& graphics = *screen.graphics;
    Input::SetScreenSize(Vec2(kSize));
    LoadCottage();
    const Vec3 room = CottagePlan::Ground(CottagePlan::kLivingRoom);
    // As in the look's pictures: the corner with the window and the sofa, the thief between two babies on the rug.
    SceneObject* cast[] = {&Stand("baby", room + Vec3(1, 0.05f, -3), 200, 3),
                           &Stand("toddler", room + Vec3(-8, 0.05f, 1), 160, 3, 2),
                           &Stand("thief", room + Vec3(-3, 0.05f, 3), 170, 7)};
    SceneObject& eye = SceneObject::Create("camera");
    eye.SetPosition(room + Vec3(6, 8, -13));
    eye.LookAt(room + Vec3(-5, 2.5f, 5));
    Camera& camera = eye.Add<Camera>();
    camera.fieldOfView = 50;
    camera.nearClip = 0.5f;
    camera.farClip = 1000;
    Run(0.1);

    const char* folder = std::getenv("TIPTOE_RENDER_SHOTS");
    for (Look look : {Look::Low, Look::High}) {
        graphics.SetLook(look);
        graphics.RenderFrame(kSize);
        const Image picture = graphics.ReadScreen(kSize);
        if (folder)
            picture.SavePng(std::filesystem::path(folder) /
                            (look == Look::Low ? "living-room-low.png" : "living-room-high.png"));
        // The back wall's paper fills the top middle, mint and not the sky's clear colour.
        const Color wall = picture.At(640, 40).ToColor();
        EXPECT_GT(wall.g, wall.r) << "the mint paper is behind the sofa";
        // The planks fill the bottom left: honey, warmer than they are green or blue.
        const Color floor = picture.At(60, 690).ToColor();
        EXPECT_GT(floor.r, floor.b);
    }

    graphics.SetLook(Look::Low);
    const double withCast = MedianFrameMs(15);
    const int castTriangles = graphics.LastFrame().triangles;
    // The budget is the room's own: the characters stand on blob shadows, and nothing else does.
    for (SceneObject* character : cast) character->SetActive(false);
    const double roomOnly = MedianFrameMs(15);
    const int triangles = graphics.LastFrame().triangles;
    // About 50k in view keeps a software renderer near 60 frames a second: the room, and what its doorway and window
    // show, come near that, and with the cast the frame stays well under the 100k that take a software renderer
    // 16 ms.
    EXPECT_LT(triangles, 70000);
    EXPECT_LT(castTriangles, 95000);
    std::printf(
        "The living room in the low look at %dx%d on %s: %d triangles, median %.1f ms a frame; with two babies "
        "and the thief %d triangles, median %.1f ms\n",
        kSize.x, kSize.y, graphics.RendererName().c_str(), triangles, roomOnly, castTriangles, withCast);
}
