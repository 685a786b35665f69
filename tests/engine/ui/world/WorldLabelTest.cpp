/*
 * Checks a world label that lays out its text without drawing but paints the picture only when its
 * shape is asked for. Draw stands in for a camera and Bakes() counts the pictures made, so the
 * tests can tell a kept picture from a new one. SetText shows in the layout and size straight
 * away, while the tests follow a change to a look field with Step() or Refresh() before they read
 * the result. Others read the painted pixels, the size in world units, the pivot and the facing of
 * a billboard.
 */
#include "engine/ui/world/WorldLabel.h"

#include "support/EngineTest.h"

namespace {

constexpr Color kInk = Color::Hex(0x3A2238);
constexpr Color kCoral = Color::Hex(0xFF8577);
constexpr Color kYellow = Color::Hex(0xFFD45E);

/// Drawing as a camera would ask for it: this makes the picture when it is due.
void Draw(const WorldLabel& label) {
    (void)label.Shape({Vec3(0), Quat(1, 0, 0, 0)});
}

/// How many of the picture's pixels are close to that colour and mostly opaque.
int CountOf(const Image& image, Color color) {
    const Rgba8 want = Rgba8::From(color);
    int count = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const Rgba8 got = image.At(x, y);
            const auto near = [](int a, int b) { return std::abs(a - b) <= 8; };
            // The alpha limit leaves out the soft edges of glyphs, so only solidly painted pixels
            // count.
            if (got.a > 240 && near(got.r, want.r) && near(got.g, want.g) && near(got.b, want.b)) ++count;
        }
    }
    return count;
}

class WorldLabelTest : public EngineTest {
protected:
    WorldLabel& MakeLabel(const std::string& text) {
        WorldLabel& label = SceneObject::Create("tag").Add<WorldLabel>();
        label.SetText(text);
        return label;
    }
};

TEST_F(WorldLabelTest, MakesItsPictureAgainOnlyWhenTheTextOrItsLookChanges) {
    WorldLabel& label = MakeLabel("Baby");
    EXPECT_EQ(label.Bakes(), 0) << "nothing is drawn into a texture until it is drawn";
    Draw(label);
    Draw(label);
    Step(3);
    Draw(label);
    EXPECT_EQ(label.Bakes(), 1);

    label.SetText("Baby");
    // color stays out of the picture and can fade freely, whereas textColor is painted into it and
    // costs a new one further down.
    label.color.a = 0.3f;
    label.Object().SetPosition({4, 2, 1});
    Step();
    Draw(label);
    EXPECT_EQ(label.Bakes(), 1) << "the same text, a fade and a move keep the picture";

    label.SetText("Teddy");
    Draw(label);
    EXPECT_EQ(label.Bakes(), 2);

    label.textColor = kYellow;
    Step();
    Draw(label);
    EXPECT_EQ(label.Bakes(), 3) << "a new text colour is a new picture";
}

TEST_F(WorldLabelTest, CostsOnlyItsLayoutInARunThatDrawsNothing) {
    WorldLabel& label = MakeLabel("7");
    for (int i = 0; i < 30; ++i) {
        // Gives a new text each frame, from "0" up to "377", so the layout must end with three
        // glyphs.
        label.SetText(std::to_string(i * 13));
        Step();
    }
    EXPECT_EQ(label.Bakes(), 0);
    EXPECT_EQ(label.Layout().glyphs.size(), std::to_string(29 * 13).size());
    EXPECT_GT(label.Size().x, 0) << "its size is known for culling without a picture";
}

TEST_F(WorldLabelTest, DrawsOutlinedTextInItsColoursAndMarkup) {
    WorldLabel& label = MakeLabel("Hi <color=#FF8577>Bo</color>");
    label.textColor = kYellow;
    label.outlineColor = kInk;
    Step();
    Draw(label);
    // Read only after Draw, since the picture is painted no earlier.
    const Image& picture = label.sprite.texture->Pixels();
    ASSERT_EQ(picture.width, static_cast<int>(label.sprite.rect.width));
    EXPECT_GT(CountOf(picture, kYellow), 20);
    EXPECT_GT(CountOf(picture, kCoral), 20);
    EXPECT_GT(CountOf(picture, kInk), 20);
    EXPECT_EQ(picture.At(0, 0).a, 0) << "the margin is clear";

    label.outlineWidth = 0;
    Step();
    Draw(label);
    // Fetches the pixels through the sprite again, as the reference taken above belongs to the
    // picture with the outline.
    EXPECT_EQ(CountOf(label.sprite.texture->Pixels(), kInk), 0);
}

TEST_F(WorldLabelTest, SizesItselfInWorldUnitsFromTheMarkup) {
    WorldLabel& label = MakeLabel("Tom");
    label.fontSize = 0.5f;
    label.Refresh();
    // Kept as a copy, to measure the later sizes against the plain one-line text.
    const Vec2 one = label.Size();
    // An em of 0.5 units makes a line about that tall, whatever the texture's resolution.
    EXPECT_NEAR(one.y, 0.5f * 1.25f, 0.25f);

    label.pixelsPerEm = 96;
    label.Refresh();
    EXPECT_NEAR(label.Size().x, one.x, 0.06f);

    label.SetText("Tom<br>Tom");
    EXPECT_EQ(label.Layout().lines, 2);
    EXPECT_GT(label.Size().y, 1.5f * one.y) << "the padding is shared, the lines are not";

    // The size tag uses the same world units as fontSize, so 1 is twice the em of 0.5 and the text
    // comes out about twice as wide.
    label.SetText("<size=1>Tom</size>");
    EXPECT_NEAR(label.Size().x, 2 * one.x, 0.15f);

    label.SetText("");
    EXPECT_FALSE(label.sprite) << "no text, nothing to draw";
    Draw(label);
}

TEST_F(WorldLabelTest, AlignmentSetsWhereTheTextHangs) {
    WorldLabel& label = MakeLabel("Ann");
    const struct {
        Alignment alignment;
        // Runs from (0, 0) at the lower left to (1, 1) at the upper right. Lower centre gives
        // (0.5, 0), so the text stands on top of its object's position.
        Vec2 pivot;
    } cases[] = {
        {Alignment::MiddleCenter, {0.5f, 0.5f}},
        {Alignment::LowerCenter, {0.5f, 0}},
        {Alignment::UpperLeft, {0, 1}},
        {Alignment::MiddleRight, {1, 0.5f}},
    };
    for (const auto& c : cases) {
        label.alignment = c.alignment;
        label.Refresh();
        EXPECT_EQ(label.sprite.pivot, c.pivot) << static_cast<int>(c.alignment);
    }
}

TEST_F(WorldLabelTest, FacesTheCameraWhenABillboard) {
    WorldLabel& label = MakeLabel("Ann");
    label.Object().SetPosition({0, 2, 10});
    // A turn of its own, so that a billboard which kept it would show, and so that the last check
    // compares with something other than the default facing.
    label.Object().SetEuler({0, 30, 0});
    SceneObject& eye = SceneObject::Create("eye");
    eye.SetPosition({6, 5, 1});
    // Looking straight at the label makes "towards the eye" and "against the eye's view" the same
    // direction, so both ways of describing a billboard agree here.
    eye.LookAt(label.Object().Position());
    const ViewPoint view{eye.Position(), eye.Rotation()};
    // With w = 0 the matrix turns the vector without moving it, and normalising removes any scale.
    // The shape is asked for on every call, so switching billboard takes effect at the next one.
    const auto facing = [&] { return glm::normalize(Vec3(label.Shape(view).matrix * Vec4(-kForward, 0))); };
    const auto rightward = [&] { return glm::normalize(Vec3(label.Shape(view).matrix * Vec4(kRight, 0))); };

    label.billboard = true;
    EXPECT_TRUE(IsNear(facing(), glm::normalize(eye.Position() - label.Object().Position())));
    EXPECT_TRUE(IsNear(rightward(), eye.Rotation() * kRight)) << "it reads left to right for the viewer";

    label.billboard = false;
    EXPECT_TRUE(IsNear(facing(), label.Object().Rotation() * -kForward));
}

}  // namespace
