#include "RenderFixture.h"

#include <cstdlib>

#include "engine/input/Input.h"

namespace {

Window* shared = nullptr;
Graphics* sharedGraphics = nullptr;

}  // namespace

Window* RenderTest::SharedWindow() {
    if (!shared) {
        // The same pixels as in a window, with no display needed.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        std::string error;
        shared = Window::Open({"test", kLargest, false}, error).release();
        if (!shared) return nullptr;
        sharedGraphics = new Graphics(GraphicsSetting::Low);
    }
    return shared;
}

void RenderTest::SetUp() {
    window = SharedWindow();
    ASSERT_TRUE(window) << "no offscreen window to draw into";
    graphics = sharedGraphics;
    Input::SetScreenSize(Vec2(kScreen));
    Step();
}

Camera& RenderTest::AddCamera(Color background) {
    Camera& camera = SceneObject::Create("camera").Add<Camera>();
    camera.clearFlags = ClearFlags::SolidColor;
    camera.backgroundColor = background;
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
    graphics->RenderFrame(kScreen);
    return graphics->ReadScreen(kScreen);
}

testing::AssertionResult IsAbout(Rgba8 actual, Rgba8 expected, int tolerance) {
    const auto near = [tolerance](int a, int b) { return std::abs(a - b) <= tolerance; };
    if (near(actual.r, expected.r) && near(actual.g, expected.g) && near(actual.b, expected.b)) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "(" << int(actual.r) << ", " << int(actual.g) << ", " << int(actual.b)
                                       << ") is not about (" << int(expected.r) << ", " << int(expected.g) << ", "
                                       << int(expected.b) << ")";
}
