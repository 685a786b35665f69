/*
 * Builds the models for towers, their guns and their operators out of simple solids. Each function
 * names a part with its surface through PropKit::Part, and the shapes that follow belong to that
 * part until the next one is named. Guns point along +Z from a pivot at the origin, since the
 * tower templates hang them on a turning object and place a muzzle at a fixed distance ahead.
 * Stands and figures rise from y = 0, the floor.
 */
#include "content/defence/DefenceModels.h"
#include "content/props/Surfaces.h"

using namespace Surfaces;

namespace DefenceModels {
namespace {

/// A flat round slab of `radius` from `bottom` to `top`, its rim softened.
void Disc(PropKit& kit, Vec3 base, float radius, float height, float round = 0.12f) {
    // The outline is a list of radius and height pairs turned about the upright axis; starting and
    // ending at radius 0 closes the bottom and top. `round` must stay below the radius and at most
    // half the height, or the outline folds over itself: 0.45 high with 0.18 leaves a straight
    // side from 0.18 to 0.27.
    kit.Turned(base, {{0, 0},
                      {radius - round, 0},
                      {radius, round},
                      {radius, height - round},
                      {radius - round, height},
                      {0, height}});
}

/// A barrel along +Z from `from` for `length`, with a bright tip.
void Barrel(PropKit& kit, Vec3 from, float length, float radius, Color tip) {
    kit.Rod(from, from + Vec3{0, 0, length}, radius);
    // The kit is left on the "tip" part, so a caller adding more shapes must name a new part first
    // or they take the tip's colour.
    kit.Part("tip", Glossy(tip, 0.3f)).Ball(from + Vec3{0, 0, length}, Vec3(radius * 1.35f));
}

}  // namespace

void BuildTowerStand(PropKit& kit) {
    kit.Part("base", Glossy(kSky, 0.2f));
    Disc(kit, {}, 1.2f, 0.45f, 0.18f);
    // Starts at 0.4, sunk 0.05 into the base so no gap shows, and ends at 1.2.
    kit.Part("column", Glossy(Palette::kCream, 0.2f))
        .Turned({0, 0.4f, 0}, {{0, 0}, {0.7f, 0}, {0.5f, 0.5f}, {0.45f, 0.8f}, {0, 0.8f}});
    kit.Part("studs", Glossy(Palette::kYellow, 0.3f));
    for (int k = 0; k < 6; ++k) {
        // Six studs at 60 degree steps. Their centres lie level with the top of the slab at 0.45,
        // so about half of each stands proud.
        const float a = k * kPi / 3;
        kit.Ball({std::sin(a) * 1.05f, 0.45f, std::cos(a) * 1.05f}, Vec3(0.16f));
    }
    // A middle and half sizes: the solid runs from the floor to 1.2, the top of the column.
    kit.Solid({0, 0.6f, 0}, {1.1f, 0.6f, 1.1f});
}

void BuildRifleGun(PropKit& kit) {
    kit.Part("body", Glossy(Palette::kCoral, 0.25f)).Box({0, 0, 0.3f}, {0.35f, 0.35f, 0.8f}, 0.18f);
    kit.Part("barrel", Glossy(Palette::kCream, 0.3f));
    // Begins 0.1 inside the body, which ends at z = 1.1, and puts the tip at z = 2. The tower
    // table's muzzle distance of 2.1 follows from this, so change them together.
    Barrel(kit, {0, 0.05f, 1}, 1, 0.14f, Palette::kYellow);
    kit.Part("sight", Glossy(Palette::kMint, 0.3f)).Ball({0, 0.42f, 0.4f}, {0.1f, 0.12f, 0.25f});
}

void BuildGatlingGun(PropKit& kit) {
    kit.Part("body", Glossy(Palette::kYellow, 0.25f)).Ball({0, 0, 0.1f}, {0.5f, 0.5f, 0.6f});
    kit.Part("barrel", Glossy(kSky, 0.3f));
    for (int k = 0; k < 4; ++k) {
        // The extra eighth of a turn sets the four barrels in a square: the first has x and y both
        // near 0.14.
        const float a = k * kPi / 2 + kPi / 4;
        kit.Rod({std::sin(a) * 0.2f, std::cos(a) * 0.2f, 0.5f}, {std::sin(a) * 0.2f, std::cos(a) * 0.2f, 1.9f}, 0.1f);
    }
    kit.Part("collar", Glossy(Palette::kCoral, 0.3f))
        .Turned({0, 0, 1.5f}, {{0, 0}, {0.38f, 0}, {0.38f, 0.2f}, {0, 0.2f}});
}

void BuildSniperGun(PropKit& kit) {
    kit.Part("body", Glossy(Surfaces::kLavender, 0.25f)).Box({0, 0, 0.2f}, {0.3f, 0.3f, 0.9f}, 0.15f);
    kit.Part("barrel", Glossy(Palette::kCream, 0.3f));
    // The longer barrel puts the tip at z = 2.6, and the tower table's muzzle distance is 2.7 to
    // suit.
    Barrel(kit, {0, 0.05f, 1}, 1.6f, 0.1f, Palette::kCoral);
    kit.Part("scope", Glossy(Palette::kMint, 0.35f)).Rod({0, 0.45f, -0.2f}, {0, 0.45f, 0.8f}, 0.13f);
}

void BuildCatapult(PropKit& kit) {
    kit.Part("frame", Glossy(kWood, 0.1f));
    for (float side : {-0.5f, 0.5f}) kit.Rod({side, -0.2f, -0.3f}, {side, 0.6f, 0}, 0.12f);
    kit.Rod({-0.5f, 0.6f, 0}, {0.5f, 0.6f, 0}, 0.1f);
    // Slopes from low in front to high at the back, so the cup at z = -0.9 sits just past the
    // arm's upper end.
    kit.Part("arm", Glossy(kDarkWood, 0.1f)).Rod({0, 0.1f, 0.6f}, {0, 0.9f, -0.8f}, 0.1f);
    kit.Part("cup", Glossy(Palette::kCoral, 0.2f))
        .Turned({0, 0.9f, -0.9f}, {{0, 0}, {0.3f, 0.05f}, {0.38f, 0.25f}, {0.3f, 0.22f}, {0, 0.12f}});
}

void BuildBubbleCannon(PropKit& kit) {
    kit.Part("body", Glossy(Palette::kMint, 0.25f)).Ball({0, 0, 0.1f}, {0.5f, 0.45f, 0.65f});
    // Tipped a quarter turn, so heights in the outline run forward along +Z and the mouth ends at
    // 0.6 + 1.15 = 1.75. The outline never reaches the axis: it goes out along the outer wall and
    // back along the inner one, leaving the horn hollow.
    kit.Part("horn", Glossy(kPink, 0.3f))
        .At({0, 0, 0.6f}, {90, 0, 0})
        .Turned({}, {{0.15f, 0}, {0.2f, 0.6f}, {0.42f, 1.1f}, {0.36f, 1.15f}, {0.12f, 0.7f}, {0.1f, 0}}, true);
    // At() stays in force for later shapes, so it is reset here; otherwise the bubbles would be
    // placed in the horn's tipped frame.
    kit.At(Vec3{0});
    kit.Part("bubbles", Glossy(kSky, 0.6f));
    kit.Ball({0.3f, 0.5f, 0.2f}, Vec3(0.16f)).Ball({-0.25f, 0.55f, -0.1f}, Vec3(0.11f));
}

void BuildCheerDrum(PropKit& kit) {
    kit.Part("shell", Glossy(Palette::kCoral, 0.2f));
    // Spans 0.1 to 1.3. The skin starts at 1.28, overlapping slightly so that no gap opens between
    // them.
    Disc(kit, {0, 0.1f, 0}, 1, 1.2f, 0.1f);
    kit.Part("skin", Matte(Palette::kCream));
    Disc(kit, {0, 1.28f, 0}, 0.92f, 0.1f, 0.04f);
    kit.Part("bands", Glossy(Palette::kYellow, 0.3f));
    for (float y : {0.2f, 1.2f}) {
        kit.Turned({0, y, 0}, {{0, 0}, {1.06f, 0}, {1.06f, 0.12f}, {0, 0.12f}}, false);
    }
    kit.Part("zigzag", Glossy(Palette::kCream, 0.2f));
    for (int k = 0; k < 8; ++k) {
        // Eight upright bars, 45 degrees apart. At 1.01 from the axis they are about half buried
        // in the shell of radius 1.
        const float a = k * kPi / 4;
        const Vec3 out{std::sin(a), 0, std::cos(a)};
        kit.Rod(out * 1.01f + Vec3{0, 0.35f, 0}, out * 1.01f + Vec3{0, 1.05f, 0}, 0.06f);
    }
    kit.Solid({0, 0.7f, 0}, {1, 0.7f, 1});
}

// Has no arms: those are a separate model, since the tower turns them with its aim while this
// figure stays on the operator's object.
void BuildRobotBody(PropKit& kit) {
    kit.Part("legs", Glossy(kSky, 0.25f));
    for (float side : {-0.45f, 0.45f}) kit.Box({side, 0.55f, 0}, {0.28f, 0.55f, 0.32f}, 0.14f);
    // The body's underside is at 1.05 and the legs reach 1.1, so the two overlap.
    kit.Part("body", Glossy(Palette::kMint, 0.3f)).Box({0, 1.8f, 0}, {0.9f, 0.75f, 0.6f}, 0.3f);
    kit.Part("panel", Glossy(Palette::kYellow, 0.3f)).Box({0, 1.8f, 0.58f}, {0.5f, 0.35f, 0.06f}, 0.05f);
    kit.Part("lights", Glowing(Palette::kCoral)).Ball({-0.2f, 1.85f, 0.64f}, Vec3(0.09f));
    kit.Ball({0.2f, 1.85f, 0.64f}, Vec3(0.09f));
    kit.Part("head", Glossy(Palette::kCream, 0.3f)).Box({0, 2.95f, 0}, {0.55f, 0.42f, 0.45f}, 0.22f);
    kit.Part("eyes", Glowing(kSky)).Ball({-0.2f, 3, 0.45f}, {0.12f, 0.12f, 0.05f});
    kit.Ball({0.2f, 3, 0.45f}, {0.12f, 0.12f, 0.05f});
    kit.Part("antenna", Glossy(Palette::kCoral, 0.3f)).Rod({0, 3.35f, 0}, {0, 3.7f, 0}, 0.05f);
    kit.Ball({0, 3.75f, 0}, Vec3(0.12f));
    kit.Solid({0, 1.8f, 0}, {0.9f, 1.8f, 0.6f});
}

void BuildRobotArm(PropKit& kit) {
    // The shoulder is centred on the origin because the arm turns there. The tip lands at z = 1.6,
    // just short of the tower's muzzle at 1.7.
    kit.Part("shoulder", Glossy(Palette::kYellow, 0.3f)).Ball({}, Vec3(0.32f));
    kit.Part("arm", Glossy(Palette::kMint, 0.3f)).Rod({0, 0, 0}, {0, 0, 1}, 0.22f);
    kit.Part("barrel", Glossy(Palette::kCream, 0.3f));
    Barrel(kit, {0, 0, 1}, 0.6f, 0.13f, Palette::kCoral);
}

// Stands with its soles at y = 0 and faces +Z. Mirrored features are made in pairs by looping over
// the two x offsets.
void BuildOperatorBaby(PropKit& kit) {
    const Color skin = Color::Hex(0xFFD9BF);
    kit.Part("skin", Glossy(skin, 0.1f));
    kit.Ball({0, 1.45f, 0}, {0.55f, 0.52f, 0.52f});
    for (float side : {-0.55f, 0.55f}) kit.Ball({side, 1.45f, 0}, Vec3(0.12f));
    for (float side : {-0.42f, 0.42f}) kit.Ball({side, 0.75f, 0.3f}, Vec3(0.14f));
    kit.Part("suit", Glossy(Palette::kYellow, 0.15f)).Ball({0, 0.65f, 0}, {0.48f, 0.55f, 0.42f});
    for (float side : {-0.22f, 0.22f}) kit.Ball({side, 0.15f, 0.12f}, {0.18f, 0.15f, 0.24f});
    kit.Part("cap", Glossy(Palette::kCoral, 0.2f)).Ball({0, 1.7f, -0.02f}, {0.57f, 0.38f, 0.55f});
    kit.Part("goggles", Glossy(kSky, 0.5f));
    for (float side : {-0.2f, 0.2f}) kit.Ball({side, 1.85f, 0.42f}, {0.16f, 0.13f, 0.08f});
    kit.Part("face", Matte(Palette::kInk));
    for (float side : {-0.18f, 0.18f}) kit.Ball({side, 1.48f, 0.5f}, {0.07f, 0.09f, 0.04f});
    kit.Part("blush", Matte(Palette::kCoral));
    for (float side : {-0.32f, 0.32f}) kit.Ball({side, 1.35f, 0.44f}, {0.1f, 0.06f, 0.04f});
}

void BuildLevelRing(PropKit& kit) {
    std::vector<Vec2> band;
    // Fewer points round the band when the kit is not building the fine version.
    const int points = kit.IsFine() ? 10 : 6;
    for (int i = 0; i <= points; ++i) {
        // The remainder brings the last point back to angle 0, so it equals the first exactly and
        // the band closes without a rounding gap. With ten points, i = 10 gives {1.6, 0.1} again.
        const float a = 2 * kPi * static_cast<float>(i % points) / points;
        band.push_back({1.5f + 0.1f * std::cos(a), 0.1f + 0.06f * std::sin(a)});
    }
    kit.Part("ring", Glowing(Palette::kYellow, 0.6f)).Turned({}, band, false);
}

}  // namespace DefenceModels
