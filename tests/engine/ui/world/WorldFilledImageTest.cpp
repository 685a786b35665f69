/*
 * Checks the mesh that a partly filled world image builds: which part of the sprite it covers, how
 * large that part is, which way its triangles wind and how its texture is cut. The helpers take a
 * mesh as index triples and use x and y alone, so all measuring happens in the sprite's plane.
 * Each test sets fill fields on a small bar and asks for the mesh again; the last one goes through
 * the shape handed to the renderer.
 */
#include "engine/ui/world/WorldFilledImage.h"

#include "support/EngineTest.h"

namespace {

using Method = WorldFilledImage::FillMethod;

// Positive when b lies anticlockwise from a, and in size twice the area of the triangle the two
// span.
float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Sums absolute areas, so winding does not matter but overlapping triangles would count twice. The
// whole 2 by 1 bar gives 2.
float AreaOf(const MeshData& mesh) {
    float area = 0;
    // Adding to i, rather than subtracting from the unsigned size, keeps an empty index list from
    // wrapping round to a huge bound.
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Vec2 a(mesh.positions[mesh.indices[i]]);
        const Vec2 b(mesh.positions[mesh.indices[i + 1]]);
        const Vec2 c(mesh.positions[mesh.indices[i + 2]]);
        area += std::abs(Cross(b - a, c - a)) * 0.5f;
    }
    return area;
}

// A point is inside a triangle when it lies on the same side of its three edges. Both signs are
// accepted, so winding has no say, and zero counts as inside, so a point on an edge is covered.
bool Covers(const MeshData& mesh, Vec2 point) {
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Vec2 a(mesh.positions[mesh.indices[i]]);
        const Vec2 b(mesh.positions[mesh.indices[i + 1]]);
        const Vec2 c(mesh.positions[mesh.indices[i + 2]]);
        const float d1 = Cross(b - a, point - a);
        const float d2 = Cross(c - b, point - b);
        const float d3 = Cross(a - c, point - c);
        if ((d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0)) return true;
    }
    return false;
}

/// Every triangle faces -Z, as the sprite's own quad does: clockwise seen from the front.
bool FacesFront(const MeshData& mesh) {
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Vec2 a(mesh.positions[mesh.indices[i]]);
        const Vec2 b(mesh.positions[mesh.indices[i + 1]]);
        const Vec2 c(mesh.positions[mesh.indices[i + 2]]);
        // With y up, a clockwise triangle gives a negative product; the small allowance lets
        // slivers of no area pass despite rounding.
        if (Cross(b - a, c - a) > 1e-6f) return false;
    }
    return true;
}

class WorldFilledImageTest : public EngineTest {
protected:
    /// Two units wide and one high around its centre, over a texture of 4 x 2 pixels.
    WorldFilledImage& MakeBar() {
        WorldFilledImage& bar = SceneObject::Create("bar").Add<WorldFilledImage>();
        bar.sprite = Sprite::Of(std::make_shared<Texture>(Image(4, 2, {255, 255, 255, 255})));
        bar.sprite.pixelsPerUnit = 2;
        return bar;
    }
};

TEST_F(WorldFilledImageTest, FillsTheShareAskedFromItsOrigin) {
    WorldFilledImage& bar = MakeBar();
    // Points in the sprite's plane, which runs from (-1, -0.5) to (1, 0.5).
    const struct {
        Method method;
        // The side the fill starts from: 0 left and 1 right for horizontal, 0 bottom and 1 top for
        // vertical; in the radial cases 0 is the bottom, 2 the top and 3 the left.
        int origin;
        float amount;
        bool clockwise;
        Vec2 inside;
        Vec2 outside;
    } cases[] = {
        {Method::Horizontal, 0, 0.5f, true, {-0.5f, 0}, {0.5f, 0}},
        {Method::Horizontal, 1, 0.25f, true, {0.9f, 0}, {0.2f, 0}},
        {Method::Vertical, 0, 0.5f, true, {0, -0.3f}, {0, 0.3f}},
        {Method::Vertical, 1, 0.5f, true, {0, 0.3f}, {0, -0.3f}},
        // From the bottom, a quarter turn clockwise sweeps the bottom left.
        {Method::Radial360, 0, 0.25f, true, {-0.5f, -0.3f}, {0.5f, -0.3f}},
        {Method::Radial360, 0, 0.25f, false, {0.5f, -0.3f}, {-0.5f, -0.3f}},
        {Method::Radial360, 2, 0.5f, true, {0.5f, 0.1f}, {-0.5f, 0.1f}},
        {Method::Radial360, 3, 0.75f, true, {0.5f, -0.3f}, {-0.5f, -0.3f}},
    };
    for (const auto& c : cases) {
        bar.fillMethod = c.method;
        bar.fillOrigin = c.origin;
        bar.fillAmount = c.amount;
        bar.fillClockwise = c.clockwise;
        const MeshData fill = bar.Filled();
        const std::string name =
            fmt::format("method {} origin {} amount {}", static_cast<int>(c.method), c.origin, c.amount);
        EXPECT_TRUE(Covers(fill, c.inside)) << name;
        EXPECT_FALSE(Covers(fill, c.outside)) << name;
        EXPECT_TRUE(FacesFront(fill)) << name;
        // A straight fill covers its share of the bar's area of 2, so 0.25 gives 0.5. On an
        // oblong, a radial fill does not in general grow evenly with its angle, so its area is
        // left to the square below.
        if (c.method != Method::Radial360) {
            EXPECT_NEAR(AreaOf(fill), 2 * c.amount, 1e-4f) << name;
        }
    }
}

TEST_F(WorldFilledImageTest, ARadialFillPassesTheCornersAndFillsTheWholeAtOne) {
    WorldFilledImage& ring = MakeBar();
    ring.sprite.rect = {0, 0, 2, 2};  // a square, one unit across
    ring.fillMethod = Method::Radial360;
    // Starting from the middle of a side, 0.125, 0.375 and 0.875 end exactly on a corner, where a
    // cut changes from one edge to the next; 0.5 ends in the middle of the far side.
    for (const float amount : {0.125f, 0.375f, 0.5f, 0.875f, 1.0f}) {
        ring.fillAmount = amount;
        // Each eighth of a turn from the centre of a square covers an eighth of it.
        EXPECT_NEAR(AreaOf(ring.Filled()), amount, 1e-4f) << amount;
    }
}

TEST_F(WorldFilledImageTest, MapsTheTextureWithTheCutAndClampsTheAmount) {
    WorldFilledImage& bar = MakeBar();
    bar.fillAmount = 0.5f;
    const MeshData half = bar.Filled();
    float widest = 0;
    // A picture squeezed into the half bar would still reach u = 1.
    for (const Vec2& uv : half.uvs) widest = std::max(widest, uv.x);
    EXPECT_NEAR(widest, 0.5f, 1e-5f) << "half a bar shows the left half of its picture, not all of it squeezed";

    // Below 0 counts as empty and above 1 as full, so 3 gives the whole area of 2 and no more.
    bar.fillAmount = -1;
    EXPECT_TRUE(bar.Filled().indices.empty());
    bar.fillAmount = 3;
    EXPECT_NEAR(AreaOf(bar.Filled()), 2, 1e-4f);
    bar.sprite = {};
    EXPECT_TRUE(bar.Filled().indices.empty());
}

TEST_F(WorldFilledImageTest, DrawsTheCutWhereTheSpriteWouldStand) {
    WorldFilledImage& bar = MakeBar();
    bar.Object().SetPosition({1, 2, 3});
    bar.fillAmount = 0.5f;
    bar.color = Color::Hex(0xFF8577);
    const RenderShape shape = bar.Shape({Vec3(0), Quat(1, 0, 0, 0)});
    ASSERT_TRUE(shape.transient);
    EXPECT_NEAR(AreaOf(*shape.transient), 1, 1e-4f);
    EXPECT_EQ(shape.transient->colors.front(), bar.color);
    // The fourth column of a glm matrix holds the translation; the mesh itself stays in the
    // sprite's own units, which is why its area above is still 1.
    EXPECT_TRUE(IsNear(Vec3(shape.matrix[3]), {1, 2, 3}));
}

}  // namespace
