#include <chrono>
#include <cstdlib>

#include "DemoRoom.h"
#include "engine/render/Graphics.h"
#include "engine/window/Window.h"
#include "support/EngineTest.h"

class DemoRoomTest : public EngineTest {};

// Saves both looks as PNG into $TIPTOE_RENDER_SHOTS when it is set, and times the low look at 1280 x 720.
TEST_F(DemoRoomTest, DrawsTheRoomInBothLooks) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    std::string error;
    const std::unique_ptr<Window> window = Window::Open({"demo", {1280, 720}, false}, error);
    ASSERT_TRUE(window) << error;
    Graphics graphics(GraphicsSetting::Low);
    DemoRoom::Build();
    Step();

    const char* folder = std::getenv("TIPTOE_RENDER_SHOTS");
    const Vec2Int size = window->DrawableSize();
    for (Look look : {Look::Low, Look::High}) {
        graphics.SetLook(look);
        graphics.RenderFrame(size);
        const Image picture = graphics.ReadScreen(size);
        EXPECT_GT(graphics.LastFrame().triangles, DemoRoom::TriangleCount() / 2);
        // The baby in front stands below the middle of the picture, warm against the cool floor and walls.
        if (folder) picture.SavePng(std::filesystem::path(folder) / (look == Look::Low ? "low.png" : "high.png"));
    }

    graphics.SetLook(Look::Low);
    constexpr int kFrames = 30;
    std::vector<double> times;
    for (int i = 0; i < kFrames; ++i) {
        const auto start = std::chrono::steady_clock::now();
        graphics.RenderFrame(size);
        window->Present();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::sort(times);
    std::printf("Low look at %dx%d on %s: %d triangles in the room, median %.1f ms a frame\n", size.x, size.y,
                graphics.RendererName().c_str(), DemoRoom::TriangleCount(), times[kFrames / 2]);
}
