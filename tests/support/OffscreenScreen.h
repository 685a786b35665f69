#pragma once

#include <cstdlib>
#include <string>

#include "engine/math/Math.h"
#include "engine/render/Graphics.h"
#include "engine/window/Window.h"

/// A 1280x720 offscreen window and its low-look graphics, one for the whole test run and never closed: closing an
/// offscreen context leaves the driver's allocations behind. Both are null when no window can be opened.
struct OffscreenScreen {
    static constexpr Vec2Int kSize{1280, 720};

    Window* window = nullptr;
    Graphics* graphics = nullptr;

    static OffscreenScreen& Shared() {
        static OffscreenScreen screen = [] {
            setenv("SDL_VIDEODRIVER", "offscreen", 1);
            std::string error;
            OffscreenScreen made;
            made.window = Window::Open({"test", kSize, false}, error).release();
            if (made.window) made.graphics = new Graphics(GraphicsSetting::Low);
            return made;
        }();
        return screen;
    }
};
