/*
 * Builds five small toys in a PropKit out of boxes, balls, rods, slabs and turned profiles. Each
 * function opens a part with its finish and then adds the shapes that wear it, so the order of
 * calls decides a shape's colour. Heights count from a floor at y = 0. The blocks, stacker and
 * chest also add solids; the mat and drawing add none.
 */
#include "content/props/Props.h"
#include "content/props/Surfaces.h"

using namespace Surfaces;

namespace Props {

void BuildToyBlocks(PropKit& kit) {
    const Color colours[] = {kSky, Palette::kYellow, kPink};
    const Vec3 at[] = {{-0.6f, 0.5f, 0.2f}, {0.6f, 0.5f, -0.2f}, {0, 1.5f, 0}};
    const float turns[] = {10, 35, 60};
    for (int k = 0; k < 3; ++k) {
        // Shapes below are given about this block's middle. Two blocks stand on the floor, and the
        // third rests on them at 1.5.
        kit.At(at[k], {0, turns[k], 0});
        kit.Part("block " + std::to_string(k), Glossy(colours[k], 0.1f)).Box({}, Vec3(0.5f), 0.13f);
        // A cream spot on each upright face, as on the look's blocks.
        kit.Part("spots", Matte(Palette::kCream));
        for (int side = 0; side < 4; ++side) {
            const float a = side * kPi / 2;
            const Vec3 out{std::sin(a), 0, std::cos(a)};
            // Side 0 faces +z: its ball sits at z = 0.5 with radii 0.26, 0.26 and 0.02, a thin
            // disc. Without the abs, the spots toward -x and -z would swell to 0.5.
            kit.Ball(out * 0.5f, Vec3(0.26f) - glm::abs(out) * 0.24f);
        }
        kit.Solid({}, Vec3(0.5f));
    }
}

void BuildRingStacker(PropKit& kit) {
    kit.Part("post", Glossy(Palette::kCream, 0.3f)).Turned({}, {{0, 0}, {0.1f, 0}, {0.1f, 1.2f}, {0, 1.2f}}, false);
    const Color rings[] = {Color::Hex(0xFF6B6B), Color::Hex(0xFFB84D), Color::Hex(0x7ED45F), Color::Hex(0x5DB6F5)};
    for (int k = 0; k < 4; ++k) {
        const float r = 0.5f - k * 0.1f;
        // Rings rise by 0.28 but are 0.34 thick, so neighbours press into each other.
        const float y = 0.16f + k * 0.28f;
        // A ring is a small circle turned round the post: a closed doughnut.
        std::vector<Vec2> circle;
        const int points = kit.IsFine() ? 12 : 8;
        for (int i = 0; i <= points; ++i) {
            // The modulo repeats the first point exactly at the end, where rounding at a full turn
            // could leave a gap.
            const float a = 2 * kPi * static_cast<float>(i % points) / points;
            circle.push_back({r + 0.17f * std::cos(a), y + 0.17f * std::sin(a)});
        }
        kit.Part("ring " + std::to_string(k), Glossy(rings[k], 0.3f)).Turned({}, circle, false);
    }
    kit.Part("top", Glossy(Color::Hex(0xFFD84D), 0.3f)).Ball({0, 1.3f, 0}, Vec3(0.2f));
    // Reaches 0.7 to cover the lowest ring, whose outer edge is at 0.5 + 0.17 = 0.67.
    kit.Solid({0, 0.6f, 0}, {0.7f, 0.6f, 0.7f});
}

void BuildToyChest(PropKit& kit) {
    kit.Part("box", Glossy(kWood, 0.1f)).Box({0, 1.3f, 0}, {2.4f, 1.2f, 1.4f}, 0.25f);
    kit.Part("lid", Glossy(Palette::kCoral, 0.15f)).Box({0, 2.7f, 0}, {2.55f, 0.3f, 1.55f}, 0.28f);
    kit.Part("band", Glossy(Palette::kYellow, 0.15f)).Box({0, 1.3f, 1.38f}, {2.2f, 0.3f, 0.06f}, 0.05f);
    kit.Part("stars", Glossy(Palette::kCream, 0.2f));
    for (float x : {-1.4f, 0.0f, 1.4f}) kit.Ball({x, 1.3f, 1.45f}, {0.22f, 0.22f, 0.06f});
    kit.Part("handles", Glossy(kDarkWood));
    for (float side : {-1.0f, 1.0f}) kit.Rod({side * 2.45f, 1.9f, -0.5f}, {side * 2.45f, 1.9f, 0.5f}, 0.12f);
    kit.Solid({0, 1.5f, 0}, {2.55f, 1.5f, 1.55f});
}

void BuildPlayMat(PropKit& kit) {
    // Four by three squares with a hair between them, where the floor shows; each carries a raised shape.
    const Color squares[] = {kSky, Palette::kYellow, kPink, Palette::kMint};
    constexpr float kSquare = 2.4f;
    constexpr float kThick = 0.05f;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 4; ++column) {
            // A step along a row adds 3 and a step between rows adds 1, modulo 4, so squares
            // sharing an edge differ: 0, 3, 2, 1, then 1, 0, 3, 2.
            const int k = (row + column * 3) % 4;
            const Vec3 at{(column - 1.5f) * kSquare, kThick, (row - 1) * kSquare};
            kit.Part("square " + std::to_string(k), Matte(squares[k]))
                .Slab(at, {kSquare / 2 - 0.05f, kThick, kSquare / 2 - 0.05f}, 0.04f);
            // The shape stands a little proud of the foam, in the next square's colour.
            kit.Part("shape " + std::to_string(k), Matte(squares[(k + 1) % 4]));
            if ((row + column) % 2) {
                kit.Slab(at + Vec3(0, kThick, 0), {0.5f, 0.025f, 0.5f}, 0.02f);
            } else {
                kit.Ball(at + Vec3(0, kThick, 0), {0.55f, 0.03f, 0.55f});
            }
        }
    }
}

void BuildDrawing(PropKit& kit) {
    kit.Part("paper", Matte(kWhite)).Slab({0, 0.02f, 0}, {1.7f, 0.02f, 1.2f}, 0.015f);
    // A sun and a house drawn in crayon, a little proud of the paper.
    kit.Part("sun", Matte(Palette::kYellow)).Ball({0.9f, 0.04f, -0.55f}, {0.35f, 0.012f, 0.35f});
    kit.Part("house", Matte(Palette::kCoral)).Slab({-0.5f, 0.045f, 0.2f}, {0.55f, 0.01f, 0.45f}, 0.008f);
    kit.Part("grass", Matte(kLeaf)).Slab({0, 0.045f, 0.85f}, {1.5f, 0.01f, 0.12f}, 0.008f);
    // Three crayons left lying, one off the paper.
    const struct {
        Color colour;
        Vec3 from;
        Vec3 to;
    } crayons[] = {
        {kSky, {0.6f, 0, 0.3f}, {1.5f, 0, 0.7f}},
        {Palette::kCoral, {-1.3f, 0, -0.7f}, {-0.5f, 0, -1.0f}},
        {kLeaf, {1.9f, 0, -1.1f}, {2.3f, 0, -0.3f}},
    };
    for (const auto& crayon : crayons) {
        // Lifts a crayon by its radius, 0.11, plus the paper's 0.04 where it lies on it. Only the
        // start's x is tested: the paper ends at 1.7 and the third crayon starts at 1.9.
        const float y = crayon.from.x > 1.75f ? 0.11f : 0.15f;
        kit.Part("crayons", Glossy(crayon.colour, 0.2f))
            .Rod(crayon.from + Vec3(0, y, 0), crayon.to + Vec3(0, y, 0), 0.11f);
    }
}

}  // namespace Props
