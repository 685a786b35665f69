#pragma once

#include <memory>

#include "RoundShapes.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
#include "engine/window/Window.h"
#include "support/EngineTest.h"

/// A run with an offscreen window to draw into. The window lasts for all the tests of a suite.
class RenderTest : public EngineTest {
protected:
    static constexpr int kSize = 64;

    static constexpr Vec2Int kScreen{kSize, kSize};
    static constexpr Vec2Int kLargest{1280, 720};

    /// A 1280 x 720 window and what draws into it, opened once for the whole test process: closing an offscreen
    /// context leaves the driver's own allocations behind. A smaller picture takes its bottom left corner.
    static Window* SharedWindow();

    void SetUp() override;

    /// A camera at the origin looking along +Z over a plain background.
    Camera& AddCamera(Color background = kBlack);
    /// A renderer of that mesh with an unlit material of that colour.
    MeshRenderer& AddShape(MeshData mesh, Color color, Vec3 position, const char* shader = Material::kUnlit);
    /// Draws a frame of `kSize` pixels square and reads it back, rows from the top.
    Image Draw(Look look = Look::Low);

    Window* window = nullptr;
    Graphics* graphics = nullptr;
};

/// Within a few steps of 255 a channel.
testing::AssertionResult IsAbout(Rgba8 actual, Rgba8 expected, int tolerance = 6);
