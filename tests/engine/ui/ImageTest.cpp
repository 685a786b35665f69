/*
 * Builds the interface's draw list and checks the geometry and colours it holds for images:
 * partial fills, nine-slice borders, and tints combined with the alpha of canvas groups. Nothing
 * is rendered; the vertices and indices are read directly, in screen pixels with y running down,
 * while elements are placed with y running up.
 */
#include "UiFixture.h"
#include "engine/render/DrawList2D.h"
#include "engine/ui/CanvasGroup.h"

namespace {

class ImageTest : public UiTest {
protected:
    // At this size one canvas unit is one pixel, so sizes can be compared with vertex positions
    // directly.
    ImageTest() : UiTest({1920, 1080}) {}

    /// The box around what the list draws, in screen pixels from the top left.
    static Rect Extent(const DrawList2D& list) {
        Vec2 low(kInfinity);
        Vec2 high(-kInfinity);
        for (const uint32_t index : list.indices) {
            low = glm::min(low, list.vertices[index].position);
            high = glm::max(high, list.vertices[index].position);
        }
        return {low.x, low.y, high.x - low.x, high.y - low.y};
    }
};

TEST_F(ImageTest, FillsShowTheirShareFromTheirOrigin) {
    // A 400 x 200 image whose top left is at (100, 100) on screen.
    UiImage& image = *Box(*canvas, "bar", {300, 1080 - 200}, {400, 200}).Object().Get<UiImage>();
    image.type = UiImage::Type::Filled;
    struct Case {
        UiImage::FillMethod method;
        int origin;
        float amount;
        Rect drawn;
    };
    using Fill = UiImage::FillMethod;
    // Linear fills start at the left or bottom for origin 0 and at the opposite side for 1. A
    // quarter of 400 is 100, so from the right the drawn part begins at 500 - 100 = 400. The lower
    // half has the larger y, as screen y runs down.
    for (const Case& c : {
             Case{Fill::Horizontal, 0, 0.25f, {100, 100, 100, 200}},
             Case{Fill::Horizontal, 1, 0.25f, {400, 100, 100, 200}},
             Case{Fill::Vertical, 0, 0.5f, {100, 200, 400, 100}},
             Case{Fill::Vertical, 1, 0.5f, {100, 100, 400, 100}},
             // Clockwise from the top the first half is the right; from the bottom the first quarter is lower left.
             Case{Fill::Radial360, 2, 0.5f, {300, 100, 200, 200}},
             Case{Fill::Radial360, 0, 0.25f, {100, 200, 200, 100}},
             Case{Fill::Radial360, 0, 1, {100, 100, 400, 200}},
         }) {
        image.fillMethod = c.method;
        image.fillOrigin = c.origin;
        image.fillAmount = c.amount;
        const Rect drawn = Extent(UiSystem::BuildDrawList());
        EXPECT_NEAR(drawn.x, c.drawn.x, 0.01f) << int(c.method) << " " << c.origin << " " << c.amount;
        EXPECT_NEAR(drawn.y, c.drawn.y, 0.01f) << int(c.method) << " " << c.origin << " " << c.amount;
        EXPECT_NEAR(drawn.width, c.drawn.width, 0.01f) << int(c.method) << " " << c.origin << " " << c.amount;
        EXPECT_NEAR(drawn.height, c.drawn.height, 0.01f) << int(c.method) << " " << c.origin << " " << c.amount;
    }
    image.fillAmount = 0;
    EXPECT_TRUE(UiSystem::BuildDrawList().IsEmpty());
}

TEST_F(ImageTest, NineSlicesKeepTheirCornersAndStretchTheMiddle) {
    auto texture = std::make_shared<Texture>(Image(100, 100, {255, 255, 255, 255}));
    Sprite sprite = Sprite::Of(texture);
    sprite.border = Vec4(10, 20, 30, 40);
    UiImage& image = *Box(*canvas, "panel", {500, 500}, {400, 300}).Object().Get<UiImage>();
    image.sprite = sprite;
    image.type = UiImage::Type::Sliced;
    const DrawList2D& list = UiSystem::BuildDrawList();
    // Three by three quads of two triangles each, so the indices are counted, not the vertices.
    ASSERT_EQ(list.indices.size(), 9u * 6);
    // The first quad is the bottom left corner: 10 wide and 20 high on screen, its texture's lower left 10 x 20.
    const DrawList2D::Vertex& topLeft = list.vertices[0];
    const DrawList2D::Vertex& bottomRight = list.vertices[2];
    EXPECT_NEAR(bottomRight.position.x - topLeft.position.x, 10, 1e-3f);
    EXPECT_NEAR(bottomRight.position.y - topLeft.position.y, 20, 1e-3f);
    EXPECT_NEAR(topLeft.uv.y, 0.8f, 1e-5f);
    EXPECT_NEAR(bottomRight.uv.x, 0.1f, 1e-5f);
    EXPECT_NEAR(bottomRight.uv.y, 1, 1e-5f);
}

TEST_F(ImageTest, GroupsFadeAndTintsMultiply) {
    UiImage& image = *Box(*canvas, "card", {500, 500}, {100, 100}).Object().Get<UiImage>();
    image.color = Color{1, 0.5f, 1, 1};
    CanvasGroup& outer = canvas->Add<CanvasGroup>();
    outer.alpha = 0.5f;
    // The group on the image lies inside the one on the canvas, and their alphas multiply: 0.5 *
    // 0.5 = 0.25. The tint's green of 0.5 is left as it is.
    image.Object().Add<CanvasGroup>().alpha = 0.5f;
    const DrawList2D& list = UiSystem::BuildDrawList();
    ASSERT_FALSE(list.IsEmpty());
    EXPECT_EQ(list.vertices[0].color, Rgba8::From({1, 0.5f, 1, 0.25f}));
    outer.alpha = 0;
    EXPECT_TRUE(UiSystem::BuildDrawList().IsEmpty());
}

}  // namespace
