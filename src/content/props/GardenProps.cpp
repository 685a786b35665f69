#include <glm/gtx/quaternion.hpp>

#include "content/props/Props.h"
#include "content/props/Surfaces.h"

using namespace Surfaces;

namespace Props {

namespace {

constexpr Color kBark = Color::Hex(0xA0683F);
constexpr Color kFoliage = Color::Hex(0x5FC46A);
/// Where a tree's branch leaves its trunk, and its end up among the leaves.
constexpr Vec3 kBranchRoot{0, 4.5f, 0};
constexpr Vec3 kBranchTip{1.6f, 6.6f, 0.3f};

/// Balls of leaves melted together, lighter where they face the sky.
PropKit& Foliage(PropKit& kit, std::initializer_list<Vec4> balls, float cellSize) {
    const std::vector<Vec4> list(balls);
    Bounds bounds = Bounds::Empty();
    for (Vec4 b : list) {
        bounds.Include(Vec3(b) - b.w - 0.3f);
        bounds.Include(Vec3(b) + b.w + 0.3f);
    }
    return kit
        .Paint([bounds](Vec3 p, Color c) {
            return c * Lerp(Color{0.85f, 0.9f, 0.85f, 1}, Color{1.1f, 1.08f, 0.9f, 1},
                            (p.y - bounds.min.y) / bounds.Size().y);
        })
        .Blob(
            [list](Vec3 p) {
                float d = kInfinity;
                for (Vec4 b : list) d = Sdf::SmoothUnion(d, Sdf::Sphere(p, Vec3(b), b.w), 0.6f);
                // A gentle lumpiness, so that it reads as leaves and not as a ball.
                return d + 0.08f * std::sin(p.x * 3.1f) * std::sin(p.y * 2.7f) * std::sin(p.z * 3.3f);
            },
            bounds, cellSize)
        .Paint({});
}

}  // namespace

void BuildFence(PropKit& kit) {
    kit.Part("pickets", Glossy(Palette::kCream, 0.1f));
    for (int k = 0; k < 8; ++k) {
        const float x = -3.5f + k;
        kit.Box({x, 1.6f, 0}, {0.32f, 1.6f, 0.12f}, 0.1f);
        // Far off, the pointed tops are lost in the pickets' outline.
        if (kit.IsFine()) kit.At({x, 3.2f, 0}, {0, 0, 45}).Box({}, {0.22f, 0.22f, 0.11f}, 0.06f).At(Mat4(1));
    }
    kit.Part("rails", Glossy(Color::Hex(0xF2E2C8), 0.1f));
    for (float y : {0.9f, 2.4f}) kit.Box({0, y, -0.2f}, {4, 0.15f, 0.08f}, 0.05f);
    kit.Solid({0, 1.8f, -0.05f}, {4, 1.8f, 0.25f});
}

void BuildTree(PropKit& kit) {
    kit.Part("trunk", Matte(kBark))
        .Blob(
            [](Vec3 p) {
                const float trunk = Sdf::TaperedCapsule(p, {0, -0.3f, 0}, {0, 7, 0}, 0.9f, 0.45f);
                const float branch = Sdf::TaperedCapsule(p, kBranchRoot, kBranchTip, 0.35f, 0.2f);
                return Sdf::SmoothUnion(trunk, branch, 0.3f);
            },
            {{-1.2f, 0, -1.2f}, {2.2f, 7.5f, 1.2f}}, 0.15f);
    kit.Part("crown", Glossy(kFoliage, 0.05f));
    Foliage(kit,
            {{0, 8.5f, 0, 3.2f},
             {2.2f, 7.6f, 0.5f, 2.3f},
             {-2, 7.8f, -0.4f, 2.4f},
             {0.4f, 10.4f, -0.3f, 2.2f},
             {0.3f, 7.5f, 2, 2.1f},
             {-0.5f, 7.6f, -2, 2.2f}},
            0.3f);
    kit.Solid({0, 3, 0}, {0.8f, 3, 0.8f});
    // The top of the trunk, up among the leaves, where the camera rises when it tips up steeply over the baby. A
    // leafy solid, for seekers see through the crown around it.
    kit.Foliage({0, 6.75f, 0}, {0.5f, 0.75f, 0.5f});
    // The branch, which a camera tipped up among the leaves would otherwise stand in. It reaches out over the heads
    // of those walking under the tree, and blocks none of them, nor the walkable mesh.
    kit.At(ComposeMatrix((kBranchRoot + kBranchTip) * 0.5f,
                         glm::rotation(kUp, glm::normalize(kBranchTip - kBranchRoot)), Vec3(1)))
        .CameraStop({}, {0.3f, glm::distance(kBranchRoot, kBranchTip) / 2 + 0.2f, 0.3f})
        .At(Mat4(1));
}

void BuildBush(PropKit& kit) {
    kit.Part("leaves", Glossy(Color::Hex(0x6ACF72), 0.05f));
    Foliage(kit, {{0, 1.1f, 0, 1.4f}, {1.2f, 0.9f, 0.2f, 1.1f}, {-1.1f, 0.9f, -0.2f, 1.15f}, {0.2f, 1.9f, 0.1f, 1.0f}},
            0.18f);
    kit.Solid({0, 1.2f, 0}, {2, 1.2f, 1.3f});
}

void BuildGrass(PropKit& kit) {
    kit.Part("blades", Matte(kLightLeaf));
    for (int k = 0; k < 7; ++k) {
        const float a = k * 2.4f;
        const Vec3 foot{std::cos(a) * 0.25f, 0, std::sin(a) * 0.25f};
        const Vec3 lean{std::cos(a) * 0.5f, 0, std::sin(a) * 0.5f};
        const float height = 0.8f + 0.15f * (k % 3);
        kit.Tube([=](float t) { return foot + lean * t * t + kUp * (height * t); }, 0.06f, 4);
    }
}

void BuildSwing(PropKit& kit) {
    constexpr float kTop = 8;
    kit.Part("frame", Glossy(Palette::kCoral, 0.2f));
    for (float x : {-3.5f, 3.5f}) {
        kit.Rod({x, 0, -2}, {x, kTop, 0}, 0.22f).Rod({x, 0, 2}, {x, kTop, 0}, 0.22f);
    }
    kit.Rod({-3.8f, kTop, 0}, {3.8f, kTop, 0}, 0.25f);
    kit.Part("ropes", Matte(Palette::kCream));
    for (float x : {-1.2f, 1.2f}) kit.Rod({x, kTop, 0}, {x, 2.2f, 0}, 0.07f);
    kit.Part("seat", Glossy(Palette::kYellow, 0.2f)).Box({0, 2.1f, 0}, {1.5f, 0.15f, 0.7f}, 0.12f);
    for (float x : {-3.5f, 3.5f}) {
        for (float z : {-1.5f, 1.5f}) kit.Solid({x, 1.5f, z}, {0.3f, 1.5f, 0.3f});
    }
    kit.Solid({0, 2.1f, 0}, {1.5f, 0.15f, 0.7f});
}

void BuildSandbox(PropKit& kit) {
    kit.Part("boards", Glossy(kWood, 0.05f));
    for (float side : {-1.0f, 1.0f}) {
        kit.Box({0, 0.45f, side * 2.8f}, {3.8f, 0.45f, 0.3f}, 0.15f)
            .Box({side * 3.5f, 0.45f, 0}, {0.3f, 0.45f, 2.5f}, 0.15f);
    }
    kit.Part("sand", Matte(Color::Hex(0xF7DFA0)))
        .Blob(
            [](Vec3 p) {
                return Sdf::RoundedBox(p, {0, 0.3f, 0}, {3.3f, 0.3f, 2.6f}, 0.1f) -
                       0.08f * std::sin(p.x * 1.7f) * std::cos(p.z * 2.1f);
            },
            {{-3.5f, 0, -2.8f}, {3.5f, 0.8f, 2.8f}}, 0.25f);
    kit.Part("bucket", Glossy(Palette::kCoral, 0.3f))
        .Turned({1.5f, 0.55f, 0.8f}, {{0, 0}, {0.4f, 0}, {0.55f, 0.8f}, {0.5f, 0.8f}, {0.5f, 0.2f}, {0, 0.2f}});
    kit.Part("spade", Glossy(kSky, 0.3f))
        .Rod({-1.4f, 0.7f, -0.6f}, {-0.2f, 1.3f, -0.4f}, 0.07f)
        .Box({-1.6f, 0.62f, -0.62f}, {0.35f, 0.06f, 0.3f}, 0.05f);
    for (float side : {-1.0f, 1.0f}) {
        kit.Solid({0, 0.45f, side * 2.8f}, {3.8f, 0.45f, 0.3f}).Solid({side * 3.5f, 0.45f, 0}, {0.3f, 0.45f, 2.5f});
    }
}

}  // namespace Props
