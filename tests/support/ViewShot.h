#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/scene/SceneObject.h"
#include "engine/window/Window.h"
#include "support/OffscreenScreen.h"

/// Draws `camera`'s view from `eye` toward `lookAt` on the shared offscreen screen, saves the picture as NAME.png into
/// $TIPTOE_RENDER_SHOTS when that is set, and answers the triangles drawn. The top corners must show sky or hills,
/// never the clear colour of a void.
inline int ShootView(Camera& camera, const std::string& name, Vec3 eye, Vec3 lookAt, float fieldOfView) {
    constexpr Vec2Int kSize = OffscreenScreen::kSize;
    Graphics& graphics = *OffscreenScreen::Shared().graphics;
    camera.Object().SetPosition(eye);
    camera.Object().LookAt(lookAt);
    camera.fieldOfView = fieldOfView;
    graphics.RenderFrame(kSize);
    const Image picture = graphics.ReadScreen(kSize);
    if (const char* folder = std::getenv("TIPTOE_RENDER_SHOTS"))
        picture.SavePng(std::filesystem::path(folder) / (name + ".png"));
    for (int x : {4, kSize.x - 5}) {
        const Color corner = picture.At(x, 4).ToColor();
        EXPECT_GT(corner.r + corner.g + corner.b, 1.2f) << name << ": a dark corner at the top";
    }
    return graphics.LastFrame().triangles;
}

/// The median time of drawing and presenting `frames` frames of the shared offscreen screen, in milliseconds.
inline double MedianFrameMs(int frames) {
    OffscreenScreen& screen = OffscreenScreen::Shared();
    std::vector<double> times;
    for (int i = 0; i < frames; ++i) {
        const auto start = std::chrono::steady_clock::now();
        screen.graphics->RenderFrame(OffscreenScreen::kSize);
        screen.window->Present();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::sort(times);
    return times[times.size() / 2];
}
