/*
 * Builds the models for tower shots, traps, the bouncy castle, the spot pad, the ammo crate and
 * the coin. Shapes go into the part named last, and a frame set with At() holds for the shapes
 * after it. Repeated pieces are placed by OnRing or by a sine and cosine of the loop index, so the
 * layout is the same on every run. Several sizes are matched by trigger radii and offsets in the
 * templates, so a resized model needs those looked at too.
 */
#include "content/defence/DefenceModels.h"
#include "content/props/Surfaces.h"

using namespace Surfaces;

namespace DefenceModels {
namespace {

/// Points on a ring of `count`, a little turned so that rings of one kind do not line up.
Vec3 OnRing(int k, int count, float radius, float y, float turn = 0) {
    // Angles are in radians and start at +Z: k = 1 of 4 with no turn lies on +X. A k equal to
    // `count` wraps round to the place of k = 0.
    const float a = 2 * kPi * static_cast<float>(k) / static_cast<float>(count) + turn;
    return {std::sin(a) * radius, y, std::cos(a) * radius};
}

}  // namespace

void BuildToyBullet(PropKit& kit) {
    // Tipped so that its length runs along +Z. Starting the outline at -0.25 centres the half-unit
    // length on the origin.
    kit.Part("shell", Glossy(Palette::kYellow, 0.4f))
        .At(Vec3{0}, {90, 0, 0})
        .Turned({0, -0.25f, 0}, {{0, 0}, {0.14f, 0}, {0.14f, 0.3f}, {0.08f, 0.45f}, {0, 0.5f}});
}

void BuildPie(PropKit& kit) {
    // The crust begins at -0.2, which keeps the origin inside the pie rather than under it.
    kit.Part("crust", Glossy(Palette::kHoney, 0.1f))
        .Turned({0, -0.2f, 0}, {{0, 0}, {0.45f, 0}, {0.55f, 0.25f}, {0.5f, 0.3f}, {0, 0.28f}});
    kit.Part("cream", Glossy(Palette::kCream, 0.2f)).Ball({0, 0.12f, 0}, {0.42f, 0.16f, 0.42f});
    kit.Part("cherry", Glossy(Palette::kCoral, 0.5f)).Ball({0, 0.3f, 0}, Vec3(0.1f));
}

void BuildBubbleBeam(PropKit& kit) {
    // About 4.29 units. The rod stops 0.1 short at both ends.
    const float length = 15 / 3.5f;
    kit.Part("beam", Glowing(kSky, 0.7f)).Rod({0, 0, 0.1f}, {0, 0, length - 0.1f}, 0.1f);
    kit.Part("bubbles", Glowing(kPink, 0.6f));
    for (int k = 0; k < 6; ++k) {
        // Bubbles run from 15% to 85% of the beam, z of about 0.64 to 3.64. The 2.1 radian step
        // winds them round it, and the radius alternates between 0.12 and 0.15.
        const float z = length * (0.15f + 0.14f * k);
        kit.Ball({std::sin(k * 2.1f) * 0.15f, std::cos(k * 2.1f) * 0.15f, z}, Vec3(0.12f + 0.03f * (k % 2)));
    }
}

void BuildThumbtacks(PropKit& kit) {
    const Color heads[] = {Palette::kCoral, kSky, Palette::kYellow, Palette::kMint};
    for (int k = 0; k < 7; ++k) {
        // One tack in the middle and six round it. The ring is counted as 6, not 7, and k = 6
        // wraps to the place still free.
        const Vec3 at = k == 0 ? Vec3{0} : OnRing(k, 6, 0.8f, 0, 0.3f);
        // Name and colour use the same remainder, so heads that share a part name also share a
        // surface.
        kit.Part("head " + std::to_string(k % 4), Glossy(heads[k % 4], 0.4f))
            .Turned(at, {{0, 0}, {0.28f, 0}, {0.3f, 0.08f}, {0.15f, 0.14f}, {0, 0.15f}});
        // The pin starts inside the head, 0.1 up, and its point ends at 0.45.
        kit.Part("pins", Glossy(kWhiteware, 0.6f)).Turned(at + Vec3{0, 0.1f, 0}, {{0, 0}, {0.04f, 0}, {0, 0.35f}});
    }
}

void BuildJellyPuddle(PropKit& kit) {
    kit.Part("jelly", Glossy(kLavender, 0.6f))
        .Turned({}, {{0, 0}, {1.2f, 0}, {1.25f, 0.06f}, {1.1f, 0.14f}, {0.6f, 0.18f}, {0, 0.2f}});
    kit.Part("wobbles", Glossy(kPink, 0.6f));
    // Centred at 0.16, close to the jelly's surface, so just the upper part of each lump shows.
    for (int k = 0; k < 4; ++k) kit.Ball(OnRing(k, 4, 0.55f, 0.16f, 0.6f), {0.28f, 0.12f, 0.22f});
    kit.Part("shine", Glowing(Palette::kCream, 0.5f)).Ball({-0.3f, 0.22f, 0.25f}, {0.12f, 0.03f, 0.08f});
}

void BuildBananaPeel(PropKit& kit) {
    kit.Part("peel", Glossy(Palette::kYellow, 0.25f));
    for (int k = 0; k < 4; ++k) {
        // With a radius of 1 this is a plain direction, which the curve below scales to the
        // strip's length.
        const Vec3 out = OnRing(k, 4, 1, 0, 0.4f);
        kit.Tube(
            [out](float t) {
                // Falls from 0.35 in the middle to 0.17 at the end. With a tube radius of 0.16 the
                // end lies 0.01 above the floor, so a thicker strip would sink into it.
                return Vec3{out.x * 0.9f * t, 0.35f - 0.3f * t + 0.12f * t * t, out.z * 0.9f * t};
            },
            0.16f, kit.IsFine() ? 10 : 5);
    }
    kit.Ball({0, 0.38f, 0}, Vec3(0.22f));
    kit.Part("stem", Glossy(kDarkWood, 0.1f)).Rod({0, 0.55f, 0}, {0.05f, 0.75f, 0.05f}, 0.06f);
}

void BuildMarbles(PropKit& kit) {
    const Color colours[] = {kSky, Palette::kCoral, Palette::kMint, Palette::kYellow, kPink};
    for (int k = 0; k < 9; ++k) {
        // Distances cycle through 0.2, 0.65 and 1.1, and the growing turn below breaks up the even
        // spacing. The height of 0.17 equals the marble's radius, so each one touches the floor.
        const float radius = 0.2f + 0.45f * static_cast<float>(k % 3);
        kit.Part("marble " + std::to_string(k % 5), Glossy(colours[k % 5], 0.7f))
            .Ball(OnRing(k, 9, radius, 0.17f, 0.5f * k), Vec3(0.17f));
    }
}

void BuildJawBase(PropKit& kit) {
    kit.Part("base", Glossy(Palette::kCoral, 0.2f))
        .Turned({}, {{0, 0}, {0.9f, 0}, {1, 0.1f}, {0.95f, 0.2f}, {0, 0.22f}});
    kit.Part("plate", Glossy(Palette::kYellow, 0.3f)).Ball({0, 0.22f, 0}, {0.35f, 0.08f, 0.35f});
}

void BuildJaw(PropKit& kit) {
    // The jaw lies open toward +Z from its hinge; shut, it turns up about x.
    kit.Part("gum", Glossy(kPink, 0.25f)).Box({0, 0.08f, 0.5f}, {0.8f, 0.08f, 0.45f}, 0.08f);
    kit.Part("teeth", Glossy(kWhiteware, 0.4f));
    // Five teeth from x = -0.6 to 0.6 near the front edge. Their feet at 0.14 are sunk in the gum,
    // whose top is at 0.16.
    for (int k = 0; k < 5; ++k) {
        kit.Turned({-0.6f + 0.3f * k, 0.14f, 0.85f}, {{0, 0}, {0.11f, 0}, {0, 0.25f}}, false);
    }
}

void BuildSock(PropKit& kit) {
    // A stuffed sock hanging from its cuff: leg down, foot forward.
    kit.Part("sock", Glossy(Palette::kMint, 0.1f));
    // The curve ends at y = -1.7, z = 0.5, inside the ball that makes the foot. The foot's lowest
    // point is -2.2, the same distance the rope trap lifts this model, so the sock just reaches
    // the floor.
    kit.Tube([](float t) { return Vec3{0, -0.3f - 1.4f * t, 0.5f * t * t}; }, 0.45f, kit.IsFine() ? 10 : 5);
    kit.Ball({0, -1.75f, 0.75f}, {0.5f, 0.45f, 0.6f});
    kit.Part("cuff", Glossy(Palette::kCream, 0.1f))
        .Turned({0, -0.45f, 0}, {{0, 0}, {0.5f, 0}, {0.5f, 0.45f}, {0, 0.45f}});
    kit.Part("stripes", Glossy(Palette::kCoral, 0.1f));
    // Slightly wider than the leg, 0.48 against 0.45, so that the stripes show outside it.
    for (float y : {-0.9f, -1.3f}) kit.Turned({0, y, 0.05f}, {{0, 0}, {0.48f, 0}, {0.48f, 0.14f}, {0, 0.14f}}, false);
}

void BuildGlitterBomb(PropKit& kit) {
    kit.Part("bomb", Glossy(kLavender, 0.5f)).Ball({0, 0.7f, 0}, Vec3(0.7f));
    // Sunk 0.1 into the ball, whose top is at 1.4. It ends at 1.5, where the fuse begins.
    kit.Part("cap", Glossy(Palette::kYellow, 0.4f))
        .Turned({0, 1.3f, 0}, {{0, 0}, {0.25f, 0}, {0.25f, 0.2f}, {0, 0.2f}});
    kit.Part("fuse", Glossy(kDarkWood))
        .Tube(
            [](float t) {
                return Vec3{0.2f * t, 1.5f + 0.3f * t, 0.1f * t * t};
            },
            0.05f, 6);
    kit.Part("sparks", Glowing(Palette::kYellow));
    // The ring is a little wider than the ball's 0.7, and the sine moves sparks up and down by at
    // most 0.3. Those near the middle height are partly sunk in, the highest and lowest sit about
    // on the surface.
    for (int k = 0; k < 10; ++k) kit.Ball(OnRing(k, 10, 0.72f, 0.7f + 0.3f * std::sin(k * 1.7f), 0.2f), Vec3(0.07f));
}

void BuildBouncyCastle(PropKit& kit) {
    kit.Part("floor", Glossy(kSky, 0.3f)).Box({0, 0.3f, 0}, {1.6f, 0.3f, 1.6f}, 0.28f);
    kit.Part("towers", Glossy(Palette::kCoral, 0.3f));
    for (int k = 0; k < 4; ++k) {
        // Starts at an eighth of a turn so the towers stand at the corners, the first at x and z
        // of about 1.41. The flags below repeat this angle and distance and must move with them.
        const float a = kPi / 4 + k * kPi / 2;
        const Vec3 at{std::sin(a) * 2.0f, 0, std::cos(a) * 2.0f};
        kit.Turned(at, {{0, 0}, {0.42f, 0}, {0.45f, 1.6f}, {0.3f, 1.8f}, {0, 1.85f}});
    }
    kit.Part("walls", Glossy(Palette::kYellow, 0.3f));
    for (int side = 0; side < 4; ++side) {
        const float a = side * kPi / 2;
        const Vec3 out{std::sin(a), 0, std::cos(a)};
        // `out` turned a quarter: for +Z it is +X, the way the wall runs.
        const Vec3 along{out.z, 0, -out.x};
        // Half sizes must not be negative, hence the absolute values; the third side faces -Z and
        // would otherwise give -1.2. The first wall comes out as 1.2 by 0.3 by 0.18.
        kit.Box(out * 1.45f + Vec3{0, 0.85f, 0}, glm::abs(along) * 1.2f + glm::abs(out) * 0.18f + Vec3{0, 0.3f, 0},
                0.16f);
    }
    kit.Part("flags", Glossy(Palette::kMint, 0.2f));
    for (int k = 0; k < 4; ++k) {
        const float a = kPi / 4 + k * kPi / 2;
        kit.Ball({std::sin(a) * 2.0f, 2, std::cos(a) * 2.0f}, Vec3(0.16f));
    }
}

void BuildSpotPad(PropKit& kit) {
    kit.Part("pad", Glowing(Palette::kMint, 0.5f))
        .Turned({}, {{0, 0}, {1.9f, 0}, {2, 0.06f}, {1.9f, 0.12f}, {0, 0.12f}});
    kit.Part("rim", Glossy(Palette::kCream, 0.3f));
    std::vector<Vec2> band;
    const int points = kit.IsFine() ? 10 : 6;
    for (int i = 0; i <= points; ++i) {
        // The last point repeats the first, which closes the rim. It runs from the floor to 0.2, a
        // little above the pad's face.
        const float a = 2 * kPi * static_cast<float>(i % points) / points;
        band.push_back({2 + 0.12f * std::cos(a), 0.1f + 0.1f * std::sin(a)});
    }
    kit.Turned({}, band, false);
}

void BuildAmmoCrate(PropKit& kit) {
    kit.Part("crate", Glossy(kWood, 0.1f)).Box({0, 0.45f, 0}, {0.7f, 0.45f, 0.5f}, 0.12f);
    // Overlaps the crate by 0.05 and ends at 1.05, where the shells stand.
    kit.Part("lid", Glossy(Palette::kMint, 0.2f)).Box({0, 0.95f, 0}, {0.75f, 0.1f, 0.55f}, 0.08f);
    kit.Part("shells", Glossy(Palette::kYellow, 0.4f));
    for (int k = 0; k < 3; ++k) {
        kit.Turned({-0.35f + 0.35f * k, 1.05f, 0}, {{0, 0}, {0.12f, 0}, {0.12f, 0.3f}, {0.07f, 0.42f}, {0, 0.46f}});
    }
}

void BuildCoin(PropKit& kit) {
    // Stood on edge, its flat faces toward +Z and -Z, with its middle 0.6 up. The gold template
    // lowers it by that amount again.
    kit.Part("coin", Glossy(Palette::kYellow, 0.6f))
        .At(Vec3{0, 0.6f, 0}, {90, 0, 0})
        .Turned({0, -0.1f, 0}, {{0, 0}, {0.55f, 0}, {0.6f, 0.05f}, {0.6f, 0.15f}, {0.55f, 0.2f}, {0, 0.2f}});
    // Still in the coin's tipped frame, so the 0.12 is a step forward: the star stands out from
    // the face at 0.1.
    kit.Part("star", Glossy(Palette::kHoney, 0.4f)).Ball({0, 0.12f, 0}, {0.25f, 0.05f, 0.25f});
}

}  // namespace DefenceModels
