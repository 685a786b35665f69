#include <chrono>
#include <cstdlib>

#include "content/rooms/Playroom.h"
#include "engine/input/Input.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scene.h"
#include "engine/window/Window.h"
#include "support/EngineTest.h"
#include "support/OffscreenScreen.h"

namespace {

constexpr Vec2Int kSize = OffscreenScreen::kSize;

double MedianFrameMs(Graphics& graphics, Window& window, int frames) {
    std::vector<double> times;
    for (int i = 0; i < frames; ++i) {
        const auto start = std::chrono::steady_clock::now();
        graphics.RenderFrame(kSize);
        window.Present();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::sort(times);
    return times[times.size() / 2];
}

}  // namespace

class PlayroomRenderTest : public EngineTest {};

// Saves both looks as PNG into $TIPTOE_RENDER_SHOTS when it is set, and times the low look at 1280 x 720.
TEST_F(PlayroomRenderTest, DrawsTheFurnishedRoomInBothLooksWithinTheBudget) {
    OffscreenScreen& screen = OffscreenScreen::Shared();
    ASSERT_TRUE(screen.window) << "no offscreen window to draw into";
    Graphics& graphics = *screen.graphics;
    Input::SetScreenSize(Vec2(kSize));
    Playroom::BuildShowcase();
    Run(0.1);

    const char* folder = std::getenv("TIPTOE_RENDER_SHOTS");
    for (Look look : {Look::Low, Look::High}) {
        graphics.SetLook(look);
        graphics.RenderFrame(kSize);
        const Image picture = graphics.ReadScreen(kSize);
        if (folder)
            picture.SavePng(std::filesystem::path(folder) / (look == Look::Low ? "room-low.png" : "room-high.png"));
        // The back wall's paper fills the top middle, mint and not the sky's clear colour.
        const Color wall = picture.At(640, 40).ToColor();
        EXPECT_GT(wall.g, wall.r) << "the mint paper is behind the sofa";
        // The planks fill the bottom left: honey, warmer than they are green or blue.
        const Color floor = picture.At(60, 690).ToColor();
        EXPECT_GT(floor.r, floor.b);
    }

    graphics.SetLook(Look::Low);
    const double withCast = MedianFrameMs(graphics, *screen.window, 15);
    const int castTriangles = graphics.LastFrame().triangles;
    // The budget is the room's own: the characters stand on blob shadows, and nothing else does.
    for (const Ref<BlobShadow>& blob : Scenes::FindAll<BlobShadow>()) blob->Object().SetActive(false);
    const double roomOnly = MedianFrameMs(graphics, *screen.window, 15);
    const int triangles = graphics.LastFrame().triangles;
    // About 50k in view keeps a software renderer near 60 frames a second.
    EXPECT_LT(triangles, 55000);
    std::printf(
        "The playroom in the low look at %dx%d on %s: %d triangles, median %.1f ms a frame; with the babies "
        "and the thief %d triangles, median %.1f ms\n",
        kSize.x, kSize.y, graphics.RendererName().c_str(), triangles, roomOnly, castTriangles, withCast);
}
