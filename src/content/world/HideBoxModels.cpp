#include <cmath>

#include "content/models/Palette.h"
#include "content/props/Surfaces.h"
#include "content/world/WorldModels.h"

using namespace Surfaces;

namespace WorldModels {

namespace {

/// Wicker: rows of weave, lighter and darker in turn.
Color Woven(Vec3 position, Color current) {
    const float row = std::sin(position.y * 9) * std::sin(std::atan2(position.x, position.z) * 14);
    const float shade = row > 0 ? 1.0f : 0.84f;
    return current * Color{shade, shade, shade, 1};
}

}  // namespace

void BuildChestBody(PropKit& kit) {
    // Open-topped, so that an open chest shows who hides in it; deep enough that a standing baby's curl stays
    // under the shut lid.
    kit.Part("box", Glossy(kWood, 0.1f));
    kit.Box({0, 0.2f, 0}, {2.9f, 0.2f, 1.7f}, 0.15f);
    for (float side : {-1.0f, 1.0f}) {
        kit.Box({side * 2.7f, kChestMiddle, 0}, {0.2f, kChestMiddle - 0.05f, 1.7f}, 0.15f);
        kit.Box({0, kChestMiddle, side * 1.5f}, {2.9f, kChestMiddle - 0.05f, 0.2f}, 0.15f);
    }
    kit.Part("band", Glossy(Palette::kYellow, 0.15f)).Box({0, kChestMiddle, 1.68f}, {2.6f, 0.35f, 0.06f}, 0.05f);
    kit.Part("stars", Glossy(Palette::kCream, 0.2f));
    for (float x : {-1.7f, 0.0f, 1.7f}) kit.Ball({x, kChestMiddle, 1.76f}, {0.26f, 0.26f, 0.07f});
    kit.Part("handles", Glossy(kDarkWood));
    const float handles = kChestMiddle + 0.65f;
    for (float side : {-1.0f, 1.0f}) kit.Rod({side * 2.95f, handles, -0.6f}, {side * 2.95f, handles, 0.6f}, 0.14f);
    kit.Part("feet", Glossy(kDarkWood));
    for (float x : {-2.5f, 2.5f}) {
        for (float z : {-1.3f, 1.3f}) kit.Ball({x, 0.12f, z}, {0.35f, 0.14f, 0.35f});
    }
    kit.Solid({0, kChestMiddle, 0}, {2.95f, kChestMiddle, 1.75f});
}

void BuildChestLid(PropKit& kit) {
    kit.Part("lid", Glossy(Palette::kCoral, 0.15f)).Box({0, 0.25f, 1.75f}, {3.0f, 0.3f, 1.8f}, 0.28f);
    kit.Part("clasp", Glossy(Palette::kYellow, 0.2f)).Box({0, 0.05f, 3.55f}, {0.4f, 0.3f, 0.08f}, 0.06f);
}

void BuildBasketBody(PropKit& kit) {
    kit.Part("weave", Matte(Palette::kHoney)).Paint(Woven);
    // Hollow, so that an open basket shows who hides in it.
    kit.Turned({}, {{0, 0}, {1.9f, 0}, {2.05f, 0.2f}, {2.3f, 3.0f}, {2.1f, 3.0f}, {1.8f, 0.3f}, {0, 0.3f}});
    kit.Paint({});
    kit.Part("rim", Glossy(Palette::kMint, 0.12f));
    kit.Tube([](float t) { return Vec3(std::sin(t * 2 * kPi) * 2.32f, 3.0f, std::cos(t * 2 * kPi) * 2.32f); }, 0.18f,
             32);
    kit.Part("handles", Glossy(Palette::kMint, 0.12f));
    for (float side : {-1.0f, 1.0f}) {
        kit.Tube([side](float t) { return Vec3(side * (2.25f + std::sin(t * kPi) * 0.35f), 2.5f, (t - 0.5f) * 1.4f); },
                 0.12f, 10);
    }
    kit.Solid({0, 1.55f, 0}, {2.1f, 1.55f, 2.1f});
}

void BuildBasketLid(PropKit& kit) {
    // Domed enough in the middle that the curl on a standing baby's head stays under it.
    kit.Part("lid", Glossy(Palette::kMint, 0.12f))
        .Turned({0, 0, 2.3f}, {{0, 0}, {2.4f, 0}, {2.3f, 0.3f}, {1.4f, 0.68f}, {0, 0.8f}});
    kit.Part("knob", Glossy(Palette::kCoral, 0.2f)).Ball({0, 0.9f, 2.3f}, {0.4f, 0.25f, 0.4f});
}

void BuildCupboardBody(PropKit& kit) {
    const Surface body = Glossy(Palette::kMint, 0.1f);
    kit.Part("body", body);
    kit.Box({0, 3.6f, -1.7f}, {2.9f, 3.5f, 0.2f}, 0.1f);
    for (float side : {-1.0f, 1.0f}) kit.Box({side * 2.75f, 3.6f, 0}, {0.2f, 3.5f, 1.9f}, 0.1f);
    kit.Box({0, 7.0f, 0.05f}, {3.05f, 0.25f, 2.05f}, 0.2f);
    kit.Box({0, 0.25f, 0}, {2.9f, 0.25f, 1.9f}, 0.1f);
    // The fixed panel on the left; the door slides over it. It reaches on behind the shut door, so that no slit
    // between the two shows who hides inside.
    kit.Part("panel", Glossy(Palette::kCream, 0.12f)).Box({-1.175f, 3.55f, 1.75f}, {1.475f, 3.05f, 0.12f}, 0.08f);
    kit.Part("knobs", Glossy(Palette::kCoral, 0.2f)).Ball({-0.4f, 3.6f, 1.9f}, {0.2f, 0.2f, 0.12f});
    kit.Part("feet", Glossy(kDarkWood));
    for (float x : {-2.5f, 2.5f}) kit.Box({x, 0.06f, 0}, {0.3f, 0.08f, 1.7f}, 0.06f);
    kit.Solid({0, 3.6f, 0}, {3.0f, 3.6f, 2.0f});
}

void BuildCupboardDoor(PropKit& kit) {
    kit.Part("door", Glossy(Palette::kCream, 0.12f)).Box({}, {1.35f, 3.05f, 0.12f}, 0.08f);
    kit.Part("window", Glossy(Palette::kYellow, 0.2f)).Ball({0, 1.6f, 0.1f}, {0.55f, 0.55f, 0.06f});
    kit.Part("handle", Glossy(Palette::kCoral, 0.2f)).Rod({0.9f, -0.6f, 0.2f}, {0.9f, 0.6f, 0.2f}, 0.1f);
}

}  // namespace WorldModels
