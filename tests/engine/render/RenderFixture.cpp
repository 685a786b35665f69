/*
 * Opens one small offscreen window and one renderer for a whole suite, and gives the tests helpers
 * to add a camera and shapes, draw a frame and compare colours. The renderer draws into the
 * window's context, so it is made after the window and let go before it.
 */
#include "RenderFixture.h"

#include <cstdlib>

std::unique_ptr<Window> RenderTest::window;
std::unique_ptr<Graphics> RenderTest::graphics;

void RenderTest::SetUpTestSuite() {
    // The same pixels as in a window, with no display needed.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    std::string error;
    window = Window::Open({"test", {kSize, kSize}, false}, error);
    // Without a window there is no renderer either, and SetUp then fails each test.
    if (window) graphics = std::make_unique<Graphics>(GraphicsSetting::Low);
}

void RenderTest::TearDownTestSuite() {
    graphics.reset();
    window.reset();
}

void RenderTest::SetUp() {
    // A fatal failure here keeps the test body from running, so Draw may use both pointers
    // unchecked.
    ASSERT_TRUE(window) << "no offscreen window to draw into";
}

Camera& RenderTest::AddCamera(Color background) {
    Camera& camera = SceneObject::Create("camera").Add<Camera>();
    camera.clearFlags = ClearFlags::SolidColor;
    camera.backgroundColor = background;
    // At 40 degrees, 2 * tan(20) = 0.73 units are in view per unit of distance. Five units away
    // the 64 pixels span 3.64 units, about 17.6 pixels a unit.
    camera.fieldOfView = 40;
    return camera;
}

MeshRenderer& RenderTest::AddShape(MeshData mesh, Color color, Vec3 position, const char* shader) {
    SceneObject& object = SceneObject::Create("shape");
    object.SetPosition(position);
    return object.Add<MeshRenderer>(Mesh::Make(std::move(mesh)), std::make_shared<Material>(shader, color));
}

Image RenderTest::Draw(Look look) {
    graphics->SetLook(look);
    const Vec2Int size = window->DrawableSize();
    graphics->RenderFrame(size);
    return graphics->ReadScreen(size);
}

testing::AssertionResult IsAbout(Rgba8 actual, Rgba8 expected, int tolerance) {
    // Compared as int, so that a difference below zero does not wrap. Alpha is left out.
    const auto near = [tolerance](int a, int b) { return std::abs(a - b) <= tolerance; };
    if (near(actual.r, expected.r) && near(actual.g, expected.g) && near(actual.b, expected.b)) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "(" << int(actual.r) << ", " << int(actual.g) << ", " << int(actual.b)
                                       << ") is not about (" << int(expected.r) << ", " << int(expected.g) << ", "
                                       << int(expected.b) << ")";
}
