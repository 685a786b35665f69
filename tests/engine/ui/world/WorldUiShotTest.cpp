/*
 * Renders one scene with name tags, a health bar and a damage number over three characters, saves
 * it as a PNG and samples its pixels. Tag and Bar place the billboards, and PixelOf projects world
 * points through the same camera, which tells the test where in the shot to look. The picture is
 * for people to look at; the checks cover only the bar's two halves and the outlines of two tags.
 */
#include <cstdlib>

#include "engine/input/Input.h"
#include "engine/render/RenderFixture.h"
#include "engine/ui/world/WorldFilledImage.h"
#include "engine/ui/world/WorldLabel.h"

namespace {

constexpr Color kMint = Color::Hex(0x8FD8D0);
constexpr Color kHoney = Color::Hex(0xE3A566);
constexpr Color kCoral = Color::Hex(0xFF8577);
constexpr Color kYellow = Color::Hex(0xFFD45E);
constexpr Color kCream = Color::Hex(0xFFF6E8);
constexpr Color kInk = Color::Hex(0x3A2238);
// Used for the screen size, the render, the read-back and the projection alike; were they to
// differ, the samples would land on the wrong pixels.
constexpr Vec2Int kShot{640, 360};

class WorldUiShotTest : public RenderTest {
protected:
    // Aligned to the lower centre, so `at` is the middle of the text's bottom edge and the text
    // rises from there.
    WorldLabel& Tag(Vec3 at, const std::string& text, Color color) {
        SceneObject& object = SceneObject::Create("name tag");
        object.SetPosition(at);
        WorldLabel& label = object.Add<WorldLabel>();
        label.billboard = true;
        label.fontSize = 0.55f;
        label.textColor = color;
        label.alignment = Alignment::LowerCenter;
        label.SetText(text);
        return label;
    }

    // One white pixel at one pixel per unit makes a sprite one unit square, so the object's scale
    // alone sets the bar's size to 2.4 by 0.32 and the colour shows untinted.
    WorldFilledImage& Bar(Vec3 at, Color color, float amount, int order) {
        static const auto white = std::make_shared<Texture>(Image(1, 1, {255, 255, 255, 255}));
        SceneObject& object = SceneObject::Create("health bar");
        object.SetPosition(at);
        object.SetLocalScale(Vec3(2.4f, 0.32f, 1));
        WorldFilledImage& bar = object.Add<WorldFilledImage>();
        bar.sprite = Sprite::Of(white);
        bar.sprite.pixelsPerUnit = 1;
        bar.billboard = true;
        bar.color = color;
        bar.fillAmount = amount;
        bar.sortingOrder = order;
        return bar;
    }

    /// Where a world point lands in the shot, in pixels from its top left.
    static Vec2Int PixelOf(const Camera& camera, Vec3 point) {
        const Vec3 viewport = camera.WorldToViewportPoint(point);
        // Viewport y grows upwards and image rows grow downwards, hence 1 - y: the viewport point
        // (0.5, 0.75) lands on pixel (320, 90).
        return {static_cast<int>(viewport.x * kShot.x), static_cast<int>((1 - viewport.y) * kShot.y)};
    }
};

TEST_F(WorldUiShotTest, NameTagsAHealthBarAndADamageNumberStandOverTheirCharacters) {
    Input::SetScreenSize(Vec2(kShot));
    Camera& camera = AddCamera(kCream);
    camera.Object().SetPosition({0, 6, -9});
    camera.Object().LookAt({0, 3, 6});
    AddShape(RoundShapes::Floor(60, kHoney), kWhite, {0, 0, 6});

    const Vec3 heads[] = {{-6, 3, 8}, {0, 3, 5}, {6, 3, 8}};
    AddShape(RoundShapes::Sphere(1.4f), kMint, heads[0] - Vec3(0, 1.5f, 0));
    AddShape(RoundShapes::RoundedBox({1.2f, 1.6f, 1.2f}, 0.6f), kCoral, heads[1] - Vec3(0, 1.6f, 0));
    AddShape(RoundShapes::Sphere(1.4f), kYellow, heads[2] - Vec3(0, 1.5f, 0));
    Tag(heads[0] + Vec3(0, 0.2f, 0), "Pip", kWhite);
    Tag(heads[2] + Vec3(0, 0.2f, 0), "<color=#FFD45E>Lulu</color>", kWhite);
    // The thief: a name tag over a half-full health bar, and a number hopping off it.
    Tag(heads[1] + Vec3(0, 1.3f, 0), "Burglar Bob", kCoral);
    const Vec3 barAt = heads[1] + Vec3(0, 0.8f, 0);
    Bar(barAt, kInk, 1, 0);
    // Stands exactly where the ink bar does, so only the higher sorting order puts the coral half
    // on top.
    Bar(barAt, kCoral, 0.5f, 1);
    WorldLabel& damage = Tag(heads[1] + Vec3(2.6f, 0.2f, -1), "<size=1.1>27</size>", kYellow);
    damage.outlineWidth = 0.15f;

    Step();
    graphics->SetLook(Look::Low);
    graphics->RenderFrame(kShot);
    const Image shot = graphics->ReadScreen(kShot);
    const char* folder = std::getenv("TIPTOE_UI_SHOTS");
    const std::string file = fmt::format("{}/world-ui.png", folder ? folder : testing::TempDir());
    EXPECT_TRUE(shot.SavePng(file)) << file;

    // The bar faces the camera, so its width of 2.4 runs along the camera's right. Going 0.3 of
    // that to each side, 0.72 units, lands inside either half, which reaches out to 1.2.
    const Vec3 across = camera.Object().Rotation() * kRight * 2.4f;
    const Vec2Int filled = PixelOf(camera, barAt - across * 0.3f);
    const Vec2Int empty = PixelOf(camera, barAt + across * 0.3f);
    EXPECT_TRUE(IsAbout(shot.At(filled.x, filled.y), Rgba8::From(kCoral), 10));
    EXPECT_TRUE(IsAbout(shot.At(empty.x, empty.y), Rgba8::From(kInk), 10));

    // Ink outline and the tag's colour both show just above each head.
    for (const Vec3& head : {heads[0], heads[2]}) {
        const Vec2Int centre = PixelOf(camera, head + Vec3(0, 0.2f, 0));
        int inked = 0;
        // Searches 60 by 30 pixels directly above the point the tag stands on; each match adds 1
        // to the count.
        for (int y = centre.y - 30; y < centre.y; ++y) {
            for (int x = centre.x - 30; x < centre.x + 30; ++x) inked += IsAbout(shot.At(x, y), Rgba8::From(kInk), 20);
        }
        EXPECT_GT(inked, 10) << "no outlined text over the head at " << centre.x << ", " << centre.y;
    }
}

}  // namespace
