/*
 * Builds a cot, a bed and a wardrobe from simple shapes standing on y = 0. Each builder opens a
 * part with its surface, and the shapes that follow belong to the part opened last, so their order
 * matters. Boxes are given by centre and half size. Solid calls set the obstacle apart from what
 * is drawn, so a change of size has to be made in both.
 */
#include "content/props/Props.h"
#include "content/props/Surfaces.h"

using namespace Surfaces;

namespace Props {

void BuildCot(PropKit& kit) {
    constexpr float kHalfLength = 4;
    constexpr float kHalfDepth = 2.2f;
    constexpr float kTop = 4;
    kit.Part("posts", Glossy(kWood, 0.15f));
    for (float x : {-kHalfLength, kHalfLength}) {
        for (float z : {-kHalfDepth, kHalfDepth}) {
            kit.Turned({x, 0, z}, {{0, 0}, {0.28f, 0}, {0.24f, kTop}, {0.32f, kTop + 0.2f}, {0, kTop + 0.45f}});
        }
    }
    kit.Part("rails", Glossy(Palette::kCream, 0.15f));
    for (float z : {-kHalfDepth, kHalfDepth}) {
        for (float y : {1.0f, kTop}) kit.Rod({-kHalfLength, y, z}, {kHalfLength, y, z}, 0.16f);
        for (float x = -kHalfLength + 0.7f; x < kHalfLength - 0.3f; x += 0.7f) kit.Rod({x, 1, z}, {x, kTop, z}, 0.09f);
    }
    // The ends are solid panels in mint, with a heart of coral on each.
    kit.Part("ends", Glossy(Palette::kMint, 0.1f));
    // The panels end at z = 2.1, inside the posts, which are centred on 2.2 with a radius of at
    // least 0.24, so no gap shows.
    for (float x : {-kHalfLength, kHalfLength}) kit.Box({x, 2.6f, 0}, {0.14f, 1.6f, kHalfDepth - 0.1f}, 0.12f);
    kit.Part("mattress", Matte(Palette::kCream))
        .Box({0, 1.35f, 0}, {kHalfLength - 0.2f, 0.35f, kHalfDepth - 0.2f}, 0.3f);
    kit.Part("blanket", Matte(Color::Hex(0xFFC9B0))).Box({1.2f, 1.75f, 0}, {2.4f, 0.12f, kHalfDepth - 0.3f}, 0.1f);
    // One filled block up to 4.2, so the hollow over the mattress is closed too.
    kit.Solid({0, kTop / 2 + 0.1f, 0}, {kHalfLength + 0.3f, kTop / 2 + 0.1f, kHalfDepth + 0.3f});
}

void BuildBed(PropKit& kit) {
    kit.Part("frame", Glossy(kWood, 0.1f))
        .Box({0, 0.9f, 0}, {3.5f, 0.6f, 5.5f}, 0.3f)
        .Box({0, 2.8f, -5.4f}, {3.6f, 2.8f, 0.3f}, 0.3f)
        .Box({0, 1.5f, 5.4f}, {3.6f, 1.5f, 0.25f}, 0.25f);
    kit.Part("mattress", Matte(Palette::kCream)).Box({0, 1.9f, -0.1f}, {3.3f, 0.5f, 5.1f}, 0.4f);
    // The ripple shifts the quilt's top, at 2.65, by up to 0.05, which the bounds must enclose.
    kit.Part("duvet", Glossy(Palette::kMint, 0.05f))
        .Blob(
            [](Vec3 p) {
                // A soft quilt that drapes over the mattress, gently ridged across.
                return Sdf::RoundedBox(p, {0, 2.35f, 1}, {3.4f, 0.3f, 3.9f}, 0.3f) - 0.05f * std::sin(p.z * 3);
            },
            {{-4, 1.6f, -3.3f}, {4, 3, 5.3f}}, 0.18f);
    kit.Part("pillow", Matte(kWhite)).Ball({0, 2.65f, -3.9f}, {2.4f, 0.45f, 0.9f});
    // The low box stops at 2.5, just over the mattress, and only the headboard's goes on to 5.6.
    kit.Solid({0, 1.25f, 0}, {3.6f, 1.25f, 5.6f}).Solid({0, 2.8f, -5.4f}, {3.6f, 2.8f, 0.3f});
}

void BuildWardrobe(PropKit& kit) {
    kit.Part("body", Glossy(Palette::kCream, 0.1f)).Box({0, 4.9f, 0}, {2.8f, 4.3f, 1.4f}, 0.25f);
    kit.Part("top", Glossy(kWood, 0.1f)).Box({0, 9.35f, 0}, {3.05f, 0.25f, 1.6f}, 0.2f);
    kit.Part("doors", Glossy(Palette::kMint, 0.15f));
    // The inner edges lie at 1.38 - 1.3 = 0.08 from the middle, a gap of 0.16 between the doors.
    for (float x : {-1.38f, 1.38f}) kit.Box({x, 4.9f, 1.35f}, {1.3f, 3.9f, 0.12f}, 0.15f);
    kit.Part("knobs", Glossy(Palette::kYellow, 0.3f));
    for (float x : {-0.35f, 0.35f}) kit.Ball({x, 4.9f, 1.55f}, Vec3(0.2f));
    kit.Part("feet", Glossy(kWood));
    for (float x : {-2.4f, 2.4f}) {
        for (float z : {-1.0f, 1.0f}) kit.Ball({x, 0.35f, z}, Vec3(0.35f));
    }
    kit.Solid({0, 4.8f, 0}, {3.05f, 4.8f, 1.6f});
}

}  // namespace Props
