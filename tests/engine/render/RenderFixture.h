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

    static void SetUpTestSuite();
    static void TearDownTestSuite();

    void SetUp() override;

    /// A camera at the origin looking along +Z over a plain background.
    Camera& AddCamera(Color background = kBlack);
    /// A renderer of that mesh with an unlit material of that colour.
    MeshRenderer& AddShape(MeshData mesh, Color color, Vec3 position, const char* shader = Material::kUnlit);
    /// Draws a frame and reads it back, rows from the top.
    Image Draw(Look look = Look::Low);

    static std::unique_ptr<Window> window;
    static std::unique_ptr<Graphics> graphics;
};

/// Within a few steps of 255 a channel.
testing::AssertionResult IsAbout(Rgba8 actual, Rgba8 expected, int tolerance = 6);
