/*
 * Draws a sample screen into an offscreen window at a given size, reads the picture back, saves it
 * as a PNG and probes a few pixels. DemoScreen builds the widgets on the fixture's canvas and
 * keeps pointers to the two that are probed later. The window must be open before Graphics is
 * made, and the screen size must be set before the canvas is laid out, because Canvas::Scale() is
 * what turns widget positions into pixels.
 */
#include <cstdlib>

#include "UiFixture.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/KitSprites.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiKit.h"
#include "engine/window/Window.h"

namespace {

/// A lobby-like screen with one of each styled piece.
struct DemoScreen {
    // Both pointers are filled in by the constructor and refer to components that live on the
    // canvas. This struct doesn't own them, so they are good only while those objects exist.
    Button* play = nullptr;
    Label* title = nullptr;

    explicit DemoScreen(SceneObject& canvas) {
        using namespace UiKit;
        // Comes first because later siblings draw on top: added any later, the stretched backdrop
        // would hide what was built before it.
        RectTransform& backdrop = UiSystem::AddElement(canvas, "backdrop");
        backdrop.Stretch();
        backdrop.Object().Add<UiImage>().color = Color::Hex(0xB9E6DF);

        UiImage& panel = Panel(canvas, "panel", {1000, 820});
        panel.Rect()->anchoredPosition = {80, -40};
        SceneObject& card = panel.Object();
        title = &Title(card, "title", "Tiptoe");
        title->Rect()->Place({0.5f, 1}, {0, -30}, {900, 130});
        Label& info =
            Text(card, "info", "Ammo <color=green>12</color>/<size=56><color=yellow>∞</color></size>", 44, {600, 70});
        info.Rect()->Place({0.5f, 1}, {0, -170}, {600, 70});
        play = &BigButton(card, "play", "PLAY", kMint);
        play->Get<RectTransform>()->Place({0.5f, 0}, {-210, 60}, {380, 136});
        BigButton(card, "shop", "SHOP", kHoney).Get<RectTransform>()->Place({0.5f, 0}, {210, 60}, {380, 136});
        // Offset by 30 both ways from the card's upper right corner, so the button sticks out past
        // the card's edge.
        CloseButton(card).Get<RectTransform>()->Place({1, 1}, {30, 30}, {110, 110});
        ProgressBar& bar = Bar(card, "progress", {760, 44}, kCoral);
        bar.Get<RectTransform>()->Place({0.5f, 0}, {0, 240}, {760, 44});
        bar.SetValue(0.62f);

        ScrollView& list = ScrollList(card, "list", {760, 250});
        list.Get<RectTransform>()->Place({0.5f, 1}, {0, -250}, {760, 250});
        const Color colours[] = {kYellow, kCoral, kMint, kHoney};
        // Six rows of 100 need at least 600 units in a list 250 high, so the picture also shows
        // rows cut off at the list's edge. The four colours repeat: row 4 is yellow again and row
        // 5 coral.
        for (int i = 0; i < 6; ++i) {
            Button& row = BigButton(list.content->Object(), fmt::format("row {}", i), fmt::format("Level {}", i + 1),
                                    colours[i % 4], {700, 100});
            row.Get<RectTransform>()->sizeDelta.y = 100;
        }

        RectTransform& wallet = UiSystem::AddElement(canvas, "wallet");
        wallet.Place({0, 1}, {40, -40}, {480, 90});
        wallet.Object().Add<UiImage>(KitSprites::Bar(), UiImage::Type::Sliced).color = kInk.WithAlpha(0.55f);
        CoinIcon(wallet.Object()).Rect()->Place({0, 0.5f}, {10, 0}, {80, 80});
        Text(wallet.Object(), "gold", "1250", 52, {200, 80}).Rect()->Place({0, 0.5f}, {100, 0}, {200, 80});
        KeyIcon(wallet.Object()).Rect()->Place({1, 0.5f}, {-70, 0}, {80, 80});
        Text(wallet.Object(), "keys", "3", 52, {60, 80}).Rect()->Place({1, 0.5f}, {-10, 0}, {60, 80});

        Joystick& stick = Stick(canvas, "stick");
        stick.Get<RectTransform>()->Place({0, 0}, {60, 60}, {300, 300});
        // Sets a deflection without a finger, so the knob is drawn off its centre.
        stick.Hold({0.6f, 0.5f});
    }
};

class ScreenShotTest : public UiTest, public testing::WithParamInterface<Vec2Int> {};

TEST_P(ScreenShotTest, DrawsTheKitCrisplyAtEverySize) {
    const Vec2Int size = GetParam();
    // SDL picks its video driver when video starts, so this has to be set before the window opens.
    // The final 1 replaces a value already in the environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    std::string error;
    const std::unique_ptr<Window> window = Window::Open({"ui", size, false}, error);
    ASSERT_TRUE(window) << error;
    Graphics graphics(GraphicsSetting::Low);
    Input::SetScreenSize(Vec2(window->DrawableSize()));
    const DemoScreen screen(*canvas);
    Image shot;
    Step();
    // The frame is drawn and read back inside the step's callback, so the draw list belongs to the
    // frame being shown.
    engine_->Step(kFrame, [&] {
        graphics.RenderFrame(window->DrawableSize(), &UiSystem::DrawList());
        shot = graphics.ReadScreen(window->DrawableSize());
    });
    ASSERT_EQ(shot.width, size.x);

    // The variable picks the folder for the pictures. When it is unset they go to the test temp
    // folder, and the size in the file name keeps the runs from overwriting each other.
    const char* folder = std::getenv("TIPTOE_UI_SHOTS");
    const std::string file = fmt::format("{}/ui-{}x{}.png", folder ? folder : testing::TempDir(), size.x, size.y);
    EXPECT_TRUE(shot.SavePng(file));

    // The play button's face, above its label, is mint.
    const Vec2 face = Vec2(screen.play->Get<RectTransform>()->CanvasCenter() + Vec2(-150, 30)) * Canvas::Scale();
    // Canvas y grows upwards but image rows count from the top, so y is flipped: in a picture 720
    // high, y 200 is row 520.
    const Rgba8 mint = shot.At(static_cast<int>(face.x), size.y - static_cast<int>(face.y));
    // 0xD8 is 216, so green from 177 up passes, which leaves room for shading on the button's
    // face.
    EXPECT_LT(std::abs(mint.g - 0xD8), 40) << int(mint.r) << " " << int(mint.g) << " " << int(mint.b);
    EXPECT_GT(mint.g, mint.r);

    // The title is white letters with an ink rim.
    const Rect title = screen.title->Rect()->CanvasRect();
    int white = 0;
    int ink = 0;
    // Walks along the middle of the title one screen pixel at a time: at a scale of 2/3 a step is
    // 1.5 canvas units. Each comparison below adds 1 for a matching pixel and 0 otherwise.
    for (float x = title.x; x < title.x + title.width; x += 1 / Canvas::Scale()) {
        const Vec2 p = Vec2(x, title.Center().y) * Canvas::Scale();
        const Rgba8 pixel = shot.At(static_cast<int>(p.x), size.y - static_cast<int>(p.y));
        white += pixel.r > 240 && pixel.g > 240 && pixel.b > 240;
        ink += pixel.r < 0x50 && pixel.g < 0x40 && pixel.b < 0x50;
    }
    EXPECT_GT(white, 10);
    EXPECT_GT(ink, 10);
}

// Both sizes are 16:9, so the runs differ in pixel density and not in shape.
INSTANTIATE_TEST_SUITE_P(Sizes, ScreenShotTest, testing::Values(Vec2Int(1280, 720), Vec2Int(1920, 1080)));

}  // namespace
