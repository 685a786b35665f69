/*
 * Builds the table, chair, counter, stove, fridge and bathtub, standing on y = 0 with their fronts
 * toward +Z. Shapes join the part opened last, and so do the legs that the table and chair share,
 * so a part must be open before they are added. Details are sunk slightly into the body behind
 * them, which hides the joints. The obstacles are plain boxes set separately, and have to follow
 * any change of size.
 */
#include "content/props/Props.h"
#include "content/props/Surfaces.h"

using namespace Surfaces;

namespace Props {

namespace {

/// Turned legs for tables and chairs, a little fuller in the middle.
void Legs(PropKit& kit, Vec2 half, float height, float thickness) {
    for (float x : {-half.x, half.x}) {
        for (float z : {-half.y, half.y}) {
            // Pairs of radius and height, starting and ending on the axis so that the leg is
            // closed. A thickness of 0.25 gives 0.2 at the foot, 0.275 halfway up and 0.25 at the
            // top.
            kit.Turned(
                {x, 0, z},
                {{0, 0}, {thickness * 0.8f, 0}, {thickness * 1.1f, height * 0.5f}, {thickness, height}, {0, height}});
        }
    }
}

}  // namespace

void BuildTable(PropKit& kit) {
    kit.Part("top", Glossy(kWood, 0.15f)).Box({0, 3.4f, 0}, {4.5f, 0.22f, 2.75f}, 0.2f);
    kit.Part("legs", Glossy(Color::Hex(0xC98A4B), 0.1f));
    // At 3.2 the legs end just inside the top, whose underside is at 3.4 - 0.22 = 3.18.
    Legs(kit, {4, 2.25f}, 3.2f, 0.25f);
    kit.Part("cloth", Matte(Palette::kCream)).Box({0, 3.64f, 0}, {2.2f, 0.03f, 2.0f}, 0.02f);
    // Top and legs are separate obstacles, which leaves the room under the table open.
    kit.Solid({0, 3.4f, 0}, {4.5f, 0.22f, 2.75f});
    for (float x : {-4.0f, 4.0f}) {
        for (float z : {-2.25f, 2.25f}) kit.Solid({x, 1.6f, z}, {0.3f, 1.6f, 0.3f});
    }
}

void BuildChair(PropKit& kit) {
    kit.Part("seat", Glossy(Palette::kMint, 0.15f)).Box({0, 2.2f, 0}, {1.3f, 0.18f, 1.3f}, 0.15f);
    kit.Part("wood", Glossy(kWood, 0.15f));
    Legs(kit, {1.05f, 1.05f}, 2.1f, 0.16f);
    for (float x : {-1.05f, 1.05f}) kit.Rod({x, 2.2f, -1.1f}, {x, 4.6f, -1.15f}, 0.14f);
    kit.Box({0, 4.3f, -1.15f}, {1.25f, 0.4f, 0.13f}, 0.12f).Box({0, 3.3f, -1.15f}, {1.1f, 0.1f, 0.08f}, 0.06f);
    // Unlike the table, the chair is filled from the floor up to 2.4. The back's box starts at
    // 2.3, so the two overlap.
    kit.Solid({0, 1.2f, 0}, {1.3f, 1.2f, 1.3f}).Solid({0, 3.5f, -1.15f}, {1.3f, 1.2f, 0.2f});
}

void BuildKitchenCounter(PropKit& kit) {
    kit.Part("cupboards", Glossy(Palette::kMint, 0.15f)).Box({0, 2, 0}, {4, 1.8f, 1.6f}, 0.2f);
    kit.Part("plinth", Matte(Color::Hex(0x6FB8B0))).Box({0, 0.15f, -0.1f}, {3.9f, 0.15f, 1.4f}, 0.05f);
    kit.Part("worktop", Glossy(kWood, 0.2f)).Box({0, 4.0f, 0}, {4.15f, 0.2f, 1.75f}, 0.1f);
    kit.Part("doors", Glossy(Palette::kCream, 0.2f));
    for (float x : {-2.9f, -0.95f, 0.95f, 2.9f}) kit.Box({x, 2.0f, 1.62f}, {0.9f, 1.5f, 0.08f}, 0.1f);
    kit.Part("handles", Glossy(Palette::kYellow, 0.4f));
    // Each handle stands near the door edge closer to the counter's middle: the door centred on
    // 2.9 begins at 2.0, and its handle is at 2.2.
    for (float x : {-2.2f, -0.25f, 0.25f, 2.2f}) kit.Rod({x, 2.6f, 1.78f}, {x, 3.1f, 1.78f}, 0.07f);
    // A basin let into the worktop, and its tap.
    kit.Part("sink", Glossy(kWhiteware, 0.4f)).Box({1.6f, 4.12f, 0.1f}, {1.3f, 0.12f, 1.0f}, 0.12f);
    // The sink is a full box with its top at 4.24, so the water has to reach 4.26 to show.
    kit.Part("water", Glossy(Color::Hex(0xB5E6F5), 0.5f)).Box({1.6f, 4.2f, 0.1f}, {1.05f, 0.06f, 0.8f}, 0.05f);
    kit.Part("tap", Glossy(Color::Hex(0xCFD8E8), 0.5f))
        .Rod({1.6f, 4.1f, -1.35f}, {1.6f, 5.1f, -1.35f}, 0.12f)
        .Rod({1.6f, 5.1f, -1.35f}, {1.6f, 4.8f, -0.6f}, 0.1f);
    kit.Solid({0, 2.1f, 0}, {4.15f, 2.1f, 1.75f});
}

void BuildStove(PropKit& kit) {
    kit.Part("body", Glossy(kWhiteware, 0.25f)).Box({0, 2.1f, 0}, {2, 2.1f, 1.6f}, 0.25f);
    kit.Part("door", Glossy(Palette::kCoral, 0.2f)).Box({0, 1.8f, 1.58f}, {1.6f, 1.2f, 0.08f}, 0.12f);
    kit.Part("window", Glowing(Color::Hex(0x3A2238), 0.5f)).Box({0, 1.7f, 1.66f}, {1.1f, 0.65f, 0.03f}, 0.08f);
    kit.Part("knobs", Glossy(Palette::kInk, 0.3f));
    for (float x : {-1.2f, -0.4f, 0.4f, 1.2f}) kit.Ball({x, 3.55f, 1.65f}, {0.18f, 0.18f, 0.12f});
    kit.Part("hobs", Matte(Color::Hex(0x5E5A6E)));
    for (float x : {-0.9f, 0.9f}) {
        for (float z : {-0.6f, 0.6f}) kit.Turned({x, 4.15f, z}, {{0, 0}, {0.55f, 0}, {0.55f, 0.08f}, {0, 0.1f}}, false);
    }
    kit.Solid({0, 2.1f, 0}, {2, 2.1f, 1.6f});
}

void BuildFridge(PropKit& kit) {
    kit.Part("body", Glossy(Palette::kMint, 0.25f)).Box({0, 4.6f, 0}, {2.1f, 4.6f, 1.8f}, 0.6f);
    // A strip 0.02 proud of the front makes the single body read as two doors, with one handle
    // above it and one below.
    kit.Part("seam", Matte(Color::Hex(0x6FB8B0))).Box({0, 6.2f, 1.76f}, {1.9f, 0.05f, 0.06f}, 0.03f);
    kit.Part("handles", Glossy(Palette::kCream, 0.4f))
        .Rod({-1.5f, 6.8f, 1.95f}, {-1.5f, 8.2f, 1.95f}, 0.14f)
        .Rod({-1.5f, 3.8f, 1.95f}, {-1.5f, 5.6f, 1.95f}, 0.14f);
    kit.Part("magnets", Glossy(Palette::kYellow, 0.3f)).Ball({0.6f, 7.4f, 1.8f}, {0.25f, 0.25f, 0.08f});
    kit.Part("heart", Glossy(Palette::kCoral, 0.3f)).Ball({1.1f, 4.8f, 1.8f}, {0.3f, 0.25f, 0.08f});
    kit.Solid({0, 4.6f, 0}, {2.1f, 4.6f, 1.8f});
}

void BuildBathtub(PropKit& kit) {
    // A tub carved out of a rounded block, its rim rolled, on four ball feet.
    kit.Part("tub", Glossy(kWhiteware, 0.35f))
        .Blob(
            [](Vec3 p) {
                const float outer = Sdf::RoundedBox(p, {0, 1.9f, 0}, {4.2f, 1.3f, 2.1f}, 1.0f);
                // The hollow reaches 4.0, past the block's top at 3.2, and so opens the tub
                // upward. It starts at 1.2, which leaves a floor 0.6 thick.
                const float inner = Sdf::RoundedBox(p, {0, 2.6f, 0}, {3.7f, 1.4f, 1.6f}, 0.9f);
                return Sdf::SmoothSubtract(outer, inner, 0.15f);
            },
            {{-4.6f, 0.4f, -2.5f}, {4.6f, 3.5f, 2.5f}}, 0.2f);
    kit.Part("water", Glossy(Color::Hex(0xB5E6F5), 0.5f)).Box({0, 2.3f, 0}, {3.6f, 0.1f, 1.5f}, 0.08f);
    kit.Part("bubbles", Glossy(kWhite, 0.3f));
    for (Vec3 at : {Vec3(-2, 2.5f, 0.3f), Vec3(-1.3f, 2.45f, -0.5f), Vec3(1.8f, 2.5f, 0.6f)}) kit.Ball(at, Vec3(0.4f));
    kit.Part("feet", Glossy(Palette::kYellow, 0.3f));
    for (float x : {-3.2f, 3.2f}) {
        for (float z : {-1.4f, 1.4f}) kit.Ball({x, 0.4f, z}, Vec3(0.4f));
    }
    // Filled up to the rim, so the inside of the tub is no free space.
    kit.Solid({0, 1.6f, 0}, {4.2f, 1.6f, 2.1f});
}

}  // namespace Props
