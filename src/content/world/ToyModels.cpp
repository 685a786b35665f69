/*
 * Builds the toys, the box they are thrown into and the arrow that hints at usable things, mostly
 * from balls and boxes. The toys face +Z and stand about on the ground at their origin. The
 * templates measure a toy's collider from its finished shape, so resizing one changes what it
 * bumps into, while the toy box lays its own solids.
 */
#include <cmath>

#include "content/models/Palette.h"
#include "content/props/Surfaces.h"
#include "content/world/WorldModels.h"

using namespace Surfaces;

namespace WorldModels {

namespace {

/// Stripes round a beach ball, by the angle about its upright axis.
Color Segments(Vec3 position, Color current) {
    const Color stripes[] = {Palette::kCoral, Palette::kCream, kSky, Palette::kYellow};
    // Brings the angle to 0 to 1, then cuts it into eight stripes, so each colour comes twice.
    // Toward +Z the turn is 0.5, giving stripe 4 and coral. A turn of exactly 1 gives 8, which the
    // remainder brings back to the first colour.
    const float turn = std::atan2(position.x, position.z) / (2 * kPi) + 0.5f;
    return current * stripes[static_cast<int>(turn * 8) % 4];
}

}  // namespace

void BuildTeddy(PropKit& kit) {
    const Surface fur = Matte(Palette::kHoney);
    kit.Part("fur", fur);
    kit.Ball({0, 0.5f, 0}, {0.45f, 0.5f, 0.4f});
    kit.Ball({0, 1.15f, 0.02f}, {0.38f, 0.35f, 0.34f});
    for (float side : {-1.0f, 1.0f}) {
        kit.Ball({side * 0.3f, 1.45f, 0}, {0.13f, 0.13f, 0.08f});
        kit.Ball({side * 0.42f, 0.62f, 0.12f}, {0.14f, 0.3f, 0.14f});
        kit.Ball({side * 0.24f, 0.12f, 0.18f}, {0.17f, 0.14f, 0.24f});
    }
    kit.Part("muzzle", Matte(Palette::kCream)).Ball({0, 1.08f, 0.32f}, {0.16f, 0.12f, 0.09f});
    kit.Part("tummy", Matte(Palette::kCream)).Ball({0, 0.5f, 0.33f}, {0.28f, 0.32f, 0.09f});
    kit.Part("eyes", Glossy(Palette::kInk, 0.4f));
    for (float side : {-1.0f, 1.0f}) kit.Ball({side * 0.13f, 1.2f, 0.32f}, {0.05f, 0.05f, 0.03f});
    // The nose shares the eyes' part and so their ink.
    kit.Ball({0, 1.12f, 0.41f}, {0.06f, 0.04f, 0.03f});
    kit.Part("bow", Glossy(Palette::kCoral, 0.2f));
    for (float side : {-1.0f, 1.0f}) kit.Ball({side * 0.12f, 0.86f, 0.3f}, {0.12f, 0.08f, 0.05f});
}

void BuildBall(PropKit& kit) {
    kit.Part("ball", Glossy(kWhite, 0.3f)).Paint(Segments).Ball({0, 0.6f, 0}, Vec3(0.6f));
    // Clears the stripes, or the cap over the pole would be painted too.
    kit.Paint({});
    kit.Part("cap", Glossy(Palette::kCream, 0.3f)).Ball({0, 1.19f, 0}, {0.13f, 0.03f, 0.13f});
}

void BuildDuck(PropKit& kit) {
    kit.Part("duck", Glossy(Palette::kYellow, 0.25f));
    kit.Ball({0, 0.4f, -0.05f}, {0.45f, 0.38f, 0.55f});
    kit.Ball({0, 0.95f, 0.22f}, {0.3f, 0.3f, 0.28f});
    kit.Ball({0, 0.6f, -0.55f}, {0.15f, 0.15f, 0.12f});
    kit.Part("beak", Glossy(Palette::kCoral, 0.25f)).Ball({0, 0.9f, 0.52f}, {0.16f, 0.07f, 0.15f});
    kit.Part("eyes", Glossy(Palette::kInk, 0.4f));
    for (float side : {-1.0f, 1.0f}) kit.Ball({side * 0.15f, 1.05f, 0.43f}, {0.05f, 0.05f, 0.03f});
}

void BuildToyBox(PropKit& kit) {
    constexpr float kHalf = 2.2f;
    constexpr float kWall = 0.2f;
    constexpr float kHeight = 1.3f;
    kit.Part("walls", Glossy(kSky, 0.15f));
    for (float side : {-1.0f, 1.0f}) {
        // `kWall` is half the thickness: walls run from 1.8 to 2.2. The drop zone in the toy box's
        // template, 1.4 in radius, must stay inside that 1.8.
        kit.Box({side * (kHalf - kWall), kHeight / 2, 0}, {kWall, kHeight / 2, kHalf}, 0.12f);
        kit.Box({0, kHeight / 2, side * (kHalf - kWall)}, {kHalf, kHeight / 2, kWall}, 0.12f);
        // Four separate walls leave the middle open, so that toys can fall in and rest on the
        // floor's solid.
        kit.Solid({side * (kHalf - kWall), kHeight / 2, 0}, {kWall, kHeight / 2, kHalf});
        kit.Solid({0, kHeight / 2, side * (kHalf - kWall)}, {kHalf, kHeight / 2, kWall});
    }
    kit.Part("floor", Glossy(Palette::kCream, 0.1f)).Box({0, 0.08f, 0}, {kHalf - 0.1f, 0.08f, kHalf - 0.1f}, 0.06f);
    kit.Solid({0, 0.08f, 0}, {kHalf, 0.08f, kHalf});
    kit.Part("letters", Glossy(Palette::kYellow, 0.2f));
    for (float x : {-1.1f, 0.0f, 1.1f}) kit.Box({x, kHeight / 2, kHalf + 0.03f}, {0.35f, 0.35f, 0.05f}, 0.1f);
    // The glow that marks the zone from afar.
    kit.Part("glow", Glowing(Palette::kYellow, 0.9f))
        .Tube([](float t) { return Vec3(std::sin(t * 2 * kPi) * 3.2f, 0.06f, std::cos(t * 2 * kPi) * 3.2f); }, 0.12f,
              48);
}

}  // namespace WorldModels

namespace WorldModels {

void BuildHintArrow(PropKit& kit) {
    kit.Part("arrow", Glowing(Palette::kYellow, 0.7f));
    // The profile starts at radius 0, so the arrow points down with its tip at the origin.
    kit.Turned({}, {{0, 0}, {0.9f, 1.1f}, {0.4f, 1.1f}, {0.4f, 2.2f}, {0, 2.2f}}, false);
    constexpr float kDot = 0.35f;
    // The dot's top is exactly at `kHintArrowHeight`, which `HintGiveWay` halves to find the
    // arrow's middle.
    kit.Part("dot", Glowing(Palette::kCoral, 0.7f)).Ball({0, kHintArrowHeight - kDot, 0}, Vec3(kDot));
}

}  // namespace WorldModels
