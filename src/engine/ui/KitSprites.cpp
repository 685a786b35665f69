/*
 * Paints the interface's sprites in code from signed distance shapes. Each sprite function fills a
 * Canvas2 from the back layer to the front, then Make moves the pixels into a texture. Results sit
 * in function-local statics, so a sprite is painted on its first request and later calls return
 * the same one; Button keeps one for each colour. Subtracting from a distance grows a shape, which
 * is how outlines are made, and the min of several distances joins them.
 */
#include "engine/ui/KitSprites.h"

#include <functional>
#include <map>
#include <tuple>

namespace KitSprites {
namespace {

constexpr Color kInk = Color::Hex(0x3A2238);
constexpr Color kCream = Color::Hex(0xFFF6E8);
constexpr Color kHoney = Color::Hex(0xE3A566);
constexpr Color kYellow = Color::Hex(0xFFD45E);
constexpr Color kCoral = Color::Hex(0xFF8577);
constexpr Color kMint = Color::Hex(0x8FD8D0);

/// A signed distance in pixels: negative inside.
using Shape = std::function<float(Vec2)>;

// `q` measures from the box shrunk by the radius. The length term counts outside that inner box,
// the min term inside it. With a half size of 10 and a radius of 4, a point 12 right of the centre
// gives 6 - 4 = 2, and the centre gives -6 - 4 = -10. The radius must not exceed the smaller half
// size.
float RoundBox(Vec2 p, Vec2 center, Vec2 half, float radius) {
    const Vec2 q = glm::abs(p - center) - half + Vec2(radius);
    return glm::length(glm::max(q, Vec2(0))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

float Circle(Vec2 p, Vec2 center, float radius) {
    return glm::distance(p, center) - radius;
}

// The distance to the nearest point of the line from `a` to `b`, less the radius, which makes a
// bar with round ends. The two ends must differ, or the division is by zero.
float Segment(Vec2 p, Vec2 a, Vec2 b, float radius) {
    const Vec2 ab = b - a;
    const float t = Clamp01(glm::dot(p - a, ab) / glm::dot(ab, ab));
    return glm::distance(p, a + ab * t) - radius;
}

// A ramp one pixel wide centred on the edge: half a pixel inside is full, the edge itself 0.5,
// half a pixel outside nothing. This needs shapes that measure in whole pixels, not in shares of
// their size.
float Coverage(float distance) {
    return Clamp01(0.5f - distance);
}

Color Mix(Color a, Color b, float t) {
    return a + (b - a) * t;
}

/// A darker tone of the same colour, tinted toward ink rather than grey.
Color Shade(Color c, float amount) {
    // The blend's alpha is replaced by the colour's own, so shading does not change opacity.
    return Mix(c, kInk, amount).WithAlpha(c.a);
}

/// Pixels painted layer over layer, straight alpha.
class Canvas2 {
public:
    Canvas2(int width, int height) : image_(width, height) {}

    /// Paints `color(p)` where the shape covers, four samples a pixel along the edge.
    void Fill(const Shape& shape, const std::function<Color(Vec2)>& color) {
        for (int y = 0; y < image_.height; ++y) {
            for (int x = 0; x < image_.width; ++x) {
                // Shapes and colours are evaluated at the pixel's centre, hence the half.
                const Vec2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
                const float coverage = Coverage(shape(p));
                if (coverage <= 0) continue;
                Over(x, y, color(p), coverage);
            }
        }
    }
    void Fill(const Shape& shape, Color color) {
        Fill(shape, [color](Vec2) { return color; });
    }

    // Moves the image out, so the canvas is spent afterwards; call it once, last.
    Sprite Make(const std::string& name, Vec4 border = Vec4(0)) {
        Sprite sprite = Sprite::Of(std::make_shared<Texture>(std::move(image_), Texture::Filter::Linear,
                                                             Texture::Wrap::Clamp, Texture::Keep::DrawnOnly),
                                   name);
        sprite.border = border;
        return sprite;
    }

private:
    // Source-over blending with colours not multiplied by alpha, hence the division by the
    // resulting alpha. White at half coverage over opaque black gives 0.5 grey at alpha 1.
    void Over(int x, int y, Color top, float coverage) {
        const Color under = image_.At(x, y).ToColor();
        const float a = top.a * coverage;
        const float out = a + under.a * (1 - a);
        // Both layers are clear here, and dividing by `out` would fail.
        if (out <= 0) return;
        const auto channel = [&](float t, float u) { return (t * a + u * under.a * (1 - a)) / out; };
        image_.Set(x, y, Rgba8::From({channel(top.r, under.r), channel(top.g, under.g), channel(top.b, under.b), out}));
    }

    Image image_;
};

/// Rows count from the top, so a shape's top is at small y.
Sprite MakeButton(Color color) {
    constexpr int kSize = 160;
    constexpr float kRadius = 46;
    constexpr float kLip = 10;
    constexpr float kOutline = 5;
    Canvas2 canvas(kSize, kSize);
    // Leaves room for the outline, the lip and one clear pixel at the rim: half is (74, 69) and
    // the body's centre is at (80, 75). The outline then runs from row 1 to row 159 of 160.
    const Vec2 half(kSize / 2.0f - kOutline - 1, (kSize - kLip) / 2.0f - kOutline - 1);
    const Vec2 top(kSize / 2.0f, half.y + kOutline + 1);
    const Vec2 low = top + Vec2(0, kLip);
    const auto body = [=](Vec2 p) { return RoundBox(p, top, half, kRadius); };
    const auto lip = [=](Vec2 p) { return RoundBox(p, low, half, kRadius); };
    const auto whole = [=](Vec2 p) { return std::min(body(p), lip(p)); };
    canvas.Fill([=](Vec2 p) { return whole(p) - kOutline; }, Shade(color, 0.55f));
    // The same box 10 pixels lower; the body painted next hides all but its bottom edge, which
    // reads as thickness.
    canvas.Fill(lip, Shade(color, 0.3f));
    canvas.Fill(body, [=](Vec2 p) {
        // 0 at the body's top, row 6, and 1 at its bottom, row 144: light above, the plain colour
        // below.
        const float t = Clamp01((p.y - (top.y - half.y)) / (2 * half.y));
        return Mix(Mix(color, kWhite, 0.22f), color, t);
    });
    // The gloss: a soft band over the upper part, brightest at its top.
    const Vec2 glossHalf(half.x - 16, half.y * 0.32f);
    // Puts the band's top 9 pixels below the body's: the band is about 44 high, centred near row
    // 37, and starts at row 15.
    const Vec2 glossCenter = top - Vec2(0, half.y - glossHalf.y - 9);
    // The radius may not exceed the band's half height, about 22, so the ends come out fully
    // round.
    canvas.Fill([=](Vec2 p) { return RoundBox(p, glossCenter, glossHalf, std::min(kRadius - 14, glossHalf.y)); },
                [=](Vec2 p) {
                    const float t = Clamp01((p.y - (glossCenter.y - glossHalf.y)) / (2 * glossHalf.y));
                    return kWhite.WithAlpha(0.55f - 0.45f * t);
                });
    // The corners reach 52 pixels in: 1 clear, 5 of outline and 46 of radius. The lip adds 10 at
    // the bottom, which makes 62.
    return canvas.Make("button", Vec4(58, 62, 58, 56));
}

}  // namespace

Sprite Button(Color color) {
    static std::map<std::tuple<float, float, float, float>, Sprite> made;
    // A new colour inserts an empty sprite, which the test below then fills. Keys are exact
    // floats, so each slightly different colour is painted and kept for good.
    Sprite& sprite = made[{color.r, color.g, color.b, color.a}];
    if (!sprite) sprite = MakeButton(color);
    return sprite;
}

Sprite Panel() {
    static const Sprite sprite = [] {
        constexpr int kSize = 128;
        Canvas2 canvas(kSize, kSize);
        const Vec2 center(kSize / 2.0f);
        const Vec2 half(kSize / 2.0f - 1);
        canvas.Fill([=](Vec2 p) { return RoundBox(p, center, half, 40); }, Shade(kHoney, 0.25f));
        // The cream face spans rows 8 to 114 inside a honey box of rows 1 to 127. That leaves a
        // rim of 7 at the top and sides and 13 at the bottom. The face darkens only from row 90
        // down.
        canvas.Fill([=](Vec2 p) { return RoundBox(p, center - Vec2(0, 3), half - Vec2(7, 10), 34); },
                    [=](Vec2 p) { return Mix(kCream, Mix(kCream, kHoney, 0.22f), Clamp01((p.y - 90) / 30)); });
        return canvas.Make("panel", Vec4(48));
    }();
    return sprite;
}

Sprite Disk() {
    static const Sprite sprite = [] {
        Canvas2 canvas(128, 128);
        // White, so that multiplying by a draw colour gives that colour.
        canvas.Fill([](Vec2 p) { return Circle(p, Vec2(64), 63); }, kWhite);
        return canvas.Make("disk");
    }();
    return sprite;
}

Sprite Bar() {
    static const Sprite sprite = [] {
        Canvas2 canvas(64, 64);
        // The radius equals the half size, so this is a circle; the border of 30 leaves 4 pixels
        // in the middle between the round ends.
        canvas.Fill([](Vec2 p) { return RoundBox(p, Vec2(32), Vec2(31), 31); }, kWhite);
        // A faint shine along the top, which survives tinting.
        canvas.Fill([](Vec2 p) { return RoundBox(p, Vec2(32, 18), Vec2(22, 6), 6); }, Color{1, 1, 1, 0.35f});
        return canvas.Make("bar", Vec4(30));
    }();
    return sprite;
}

Sprite Coin() {
    static const Sprite sprite = [] {
        Canvas2 canvas(128, 128);
        const Vec2 c(64);
        canvas.Fill([=](Vec2 p) { return Circle(p, c, 62); }, Shade(kHoney, 0.5f));
        // The same disc as the yellow one but 3 lower, so only a crescent shows along the bottom.
        canvas.Fill([=](Vec2 p) { return Circle(p, c + Vec2(0, 3), 56); }, Shade(kHoney, 0.1f));
        canvas.Fill([=](Vec2 p) { return Circle(p, c, 56); }, kYellow);
        // The absolute distance less 3 turns a circle into a ring, here from radius 37 to 43.
        canvas.Fill([=](Vec2 p) { return std::abs(Circle(p, c, 40)) - 3; }, Mix(kYellow, kHoney, 0.7f));
        canvas.Fill([=](Vec2 p) { return RoundBox(p, c, Vec2(9, 24), 8); }, Mix(kYellow, kHoney, 0.7f));
        canvas.Fill([=](Vec2 p) { return Segment(p, c + Vec2(-30, -22), c + Vec2(-18, -36), 6); },
                    kWhite.WithAlpha(0.75f));
        return canvas.Make("coin");
    }();
    return sprite;
}

Sprite Key() {
    static const Sprite sprite = [] {
        Canvas2 canvas(128, 128);
        const Vec2 ring(40, 64);
        const auto key = [=](Vec2 p) {
            const float bow = std::abs(Circle(p, ring, 20)) - 9;
            // The shaft's round end reaches back to x = 58, inside the bow's outer edge at 69, so
            // the two join without a gap.
            const float shaft = Segment(p, ring + Vec2(26, 0), Vec2(112, 64), 8);
            const float tooth1 = RoundBox(p, Vec2(98, 80), Vec2(6, 12), 3);
            const float tooth2 = RoundBox(p, Vec2(82, 78), Vec2(5, 9), 3);
            return std::min({bow, shaft, tooth1, tooth2});
        };
        // Growing the joined shape gives one outline around the whole key, with no lines where its
        // parts meet.
        canvas.Fill([=](Vec2 p) { return key(p) - 5; }, Shade(kHoney, 0.55f));
        canvas.Fill(key, [](Vec2 p) { return Mix(kYellow, kHoney, Clamp01((p.y - 44) / 44)); });
        canvas.Fill([=](Vec2 p) { return Segment(p, ring + Vec2(-14, -12), ring + Vec2(-4, -20), 3.5f); },
                    kWhite.WithAlpha(0.7f));
        return canvas.Make("key");
    }();
    return sprite;
}

Sprite Close() {
    static const Sprite sprite = [] {
        Canvas2 canvas(128, 128);
        const Vec2 c(64, 62);
        // Joins the face and its lip, 5 lower, before growing them, so that one outline holds
        // both.
        canvas.Fill([=](Vec2 p) { return std::min(Circle(p, c, 56), Circle(p, c + Vec2(0, 5), 56)) - 5; },
                    Shade(kCoral, 0.55f));
        canvas.Fill([=](Vec2 p) { return Circle(p, c + Vec2(0, 5), 56); }, Shade(kCoral, 0.3f));
        canvas.Fill([=](Vec2 p) { return Circle(p, c, 56); },
                    [=](Vec2 p) { return Mix(Mix(kCoral, kWhite, 0.2f), kCoral, Clamp01((p.y - 8) / 100)); });
        const auto cross = [=](Vec2 p) {
            return std::min(Segment(p, c + Vec2(-20, -20), c + Vec2(20, 20), 9),
                            Segment(p, c + Vec2(20, -20), c + Vec2(-20, 20), 9));
        };
        // A dark cross 3 pixels larger goes first and stays visible as an edge around the white
        // one.
        canvas.Fill([=](Vec2 p) { return cross(p) - 3; }, Shade(kCoral, 0.6f));
        canvas.Fill(cross, kWhite);
        return canvas.Make("close");
    }();
    return sprite;
}

Sprite StickBase() {
    static const Sprite sprite = [] {
        Canvas2 canvas(256, 256);
        const Vec2 c(128);
        canvas.Fill([=](Vec2 p) { return Circle(p, c, 126); }, kInk.WithAlpha(0.28f));
        // A ring from radius 112 to 124, just inside the translucent disc's 126; the disc shows
        // through it a little.
        canvas.Fill([=](Vec2 p) { return std::abs(Circle(p, c, 118)) - 6; }, kCream.WithAlpha(0.85f));
        return canvas.Make("stick base");
    }();
    return sprite;
}

Sprite StickKnob() {
    static const Sprite sprite = [] {
        Canvas2 canvas(128, 128);
        const Vec2 c(64);
        canvas.Fill([=](Vec2 p) { return Circle(p, c, 62); }, Shade(kMint, 0.5f));
        // Covers all but a 6 pixel rim of the darker disc. The gradient ends at row 108, so the
        // last 12 rows are plain mint.
        canvas.Fill([=](Vec2 p) { return Circle(p, c, 56); },
                    [=](Vec2 p) { return Mix(Mix(kMint, kWhite, 0.45f), kMint, Clamp01((p.y - 8) / 100)); });
        // The corner radius equals the half height, which makes a pill of gloss over rows 26 to
        // 50.
        canvas.Fill([=](Vec2 p) { return RoundBox(p, c - Vec2(0, 26), Vec2(30, 12), 12); }, kWhite.WithAlpha(0.5f));
        return canvas.Make("stick knob");
    }();
    return sprite;
}

}  // namespace KitSprites
