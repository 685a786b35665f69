#include "content/models/Palette.h"
#include "content/props/Props.h"
#include "content/scenes/CottagePlan.h"
#include "content/scenes/Yard.h"
#include "engine/modelling/MeshEdit.h"
#include "engine/modelling/Simplify.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/SceneObject.h"

namespace Yard {

namespace {

using namespace CottagePlan;

/// How far out each ring of the meadow lies beyond the lawn's edge, in units. The last is past every hill top that
/// a camera over the house can see over.
constexpr float kRings[] = {0, 6, 14, 26, 44, 70, 110, 160, 230, 320, 430};
/// Points round the lawn's edge, one a lawn cell, so that the meadow meets the lawn vertex for vertex.
constexpr float kEdgeStep = kLawnCell;
/// The meadow stays flat this far out, then rises into hills.
constexpr float kFlatReach = 24;
constexpr float kHillReach = 260;
constexpr Color kMeadow = Color::Hex(0x86D36F);
/// Trees beyond the fence; far off they take their coarse meshes.
constexpr int kFarTrees = 8;
constexpr Color kHillTop = Color::Hex(0xB5E07A);
/// Thinning the meadow, which is seen from afar: how far its hills may move, in units, its longest edge, and how far
/// apart the colours round a vertex that goes may be. Its inner edge, which meets the lawn, stays.
constexpr float kMeadowTolerance = 0.4f;
constexpr float kMeadowLongestEdge = 90;
constexpr float kMeadowShadeTolerance = 0.02f;

/// The lawn's edge, anticlockwise from its south-west corner seen from above.
std::vector<Vec2> EdgePoints(Vec2 yardMin, Vec2 yardMax) {
    std::vector<Vec2> points;
    const Vec2 corners[] = {yardMin, {yardMax.x, yardMin.y}, yardMax, {yardMin.x, yardMax.y}};
    for (int side = 0; side < 4; ++side) {
        const Vec2 from = corners[side];
        const Vec2 to = corners[(side + 1) % 4];
        const int steps = static_cast<int>(glm::length(to - from) / kEdgeStep);
        for (int i = 0; i < steps; ++i) points.push_back(Lerp(from, to, static_cast<float>(i) / steps));
    }
    return points;
}

/// Rolling hills: a few long waves round the house, higher the farther out.
float HillHeight(Vec2 at, float out) {
    const float angle = std::atan2(at.y, at.x);
    const float waves = 0.55f + 0.25f * std::sin(angle * 3 + 0.7f) + 0.2f * std::sin(angle * 7 + 2.1f) +
                        0.1f * std::sin(angle * 13 + 0.3f);
    const float rise = Clamp01((out - kFlatReach) / (kHillReach - kFlatReach));
    return 95 * waves * rise * rise * (3 - 2 * rise);
}

MeshData MeadowMesh(Vec2 yardMin, Vec2 yardMax) {
    const std::vector<Vec2> edge = EdgePoints(yardMin, yardMax);
    const Vec2 middle = (yardMin + yardMax) / 2.0f;
    const RenderSettings& sky = RenderSettings::Current();
    MeshData mesh;
    for (float out : kRings) {
        for (Vec2 p : edge) {
            const Vec2 at = p + glm::normalize(p - middle) * out;
            const float height = HillHeight(at - middle, out);
            mesh.positions.push_back({at.x, height, at.y});
            // Greener toward the tops, paler toward the sky with distance, as air does.
            const Color green = Lerp(kMeadow, kHillTop, Clamp01(height / 80));
            mesh.colors.push_back(Lerp(green, sky.skyHorizon, Clamp01(out / 600) * 0.55f));
        }
    }
    const auto n = static_cast<uint32_t>(edge.size());
    for (uint32_t ring = 0; ring + 1 < std::size(kRings); ++ring) {
        for (uint32_t i = 0; i < n; ++i) {
            const uint32_t a = ring * n + i, b = ring * n + (i + 1) % n;
            const uint32_t c = a + n, d = b + n;
            for (uint32_t index : {a, b, d, a, d, c}) mesh.indices.push_back(index);
        }
    }
    mesh.normals.assign(mesh.positions.size(), kUp);
    MeshEdit::OrientByNormals(mesh);
    mesh.normals = MeshEdit::FaceNormals(mesh.positions, mesh.indices);
    MeshEdit::SimplifyShaded(mesh, kMeadowTolerance, kMeadowLongestEdge, kMeadowShadeTolerance);
    return mesh;
}

}  // namespace

void BuildHorizon(SceneObject& parent) {
    BuildHorizon(parent, kYardMin, kYardMax);
}

void BuildHorizon(SceneObject& parent, Vec2 yardMin, Vec2 yardMax) {
    SceneObject& horizon = parent.AddChild("horizon");
    Model model;
    Surface meadow;
    meadow.outlined = false;
    model.parts.push_back({"meadow", meadow, MeadowMesh(yardMin, yardMax)});
    // No solids: nothing can reach it past the fence, and the walkable mesh stays inside.
    Props::SpawnPiece(horizon, "meadow", model, {});
    // Trees along the far side of the fence, so that the fence does not end the world.
    for (int i = 0; i < kFarTrees; ++i) {
        const float angle = static_cast<float>(i) / kFarTrees * 2 * kPi + 0.2f;
        const Vec2 middle = (yardMin + yardMax) / 2.0f;
        const Vec2 half = (yardMax - yardMin) / 2.0f;
        const Vec2 toward{std::cos(angle), std::sin(angle)};
        // From the middle to the lawn's edge that way, then on into the meadow.
        const float toEdge =
            std::min(half.x / std::max(std::abs(toward.x), 1e-3f), half.y / std::max(std::abs(toward.y), 1e-3f));
        const float reach = toEdge + 12 + 8 * std::sin(static_cast<float>(i) * 2.3f);
        const Vec3 at = Ground(middle + toward * reach);
        Props::Spawn(horizon, Props::Tree, at, static_cast<float>(i) * 47, 1.6f + 0.3f * std::sin(angle * 3));
    }
}

}  // namespace Yard
