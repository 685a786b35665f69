#include "content/scenes/Grounds.h"

#include "content/props/Props.h"
#include "engine/modelling/MeshEdit.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/SceneObject.h"

namespace Grounds {

namespace {

/// The lawn darkens this close to a wall, in units.
constexpr float kWallShadeReach = 4;

Vec3 Ground(Vec2 at) {
    return {at.x, 0, at.y};
}

float LawnLight(const Plan& plan, Vec2 at) {
    float light = 1;
    for (const Area& area : plan.shading) {
        const float dx = std::max({area.min.x - at.x, at.x - area.max.x, 0.0f});
        const float dz = std::max({area.min.y - at.y, at.y - area.max.y, 0.0f});
        light = std::min(light, Lerp(0.78f, 1.0f, Clamp01(std::sqrt(dx * dx + dz * dz) / kWallShadeReach)));
    }
    return light;
}

MeshData LawnMesh(const Plan& plan) {
    MeshData lawn;
    const float tile = HouseTextures::TileSize(Flooring::Lawn);
    const Vec2 size = plan.lawn.Size();
    const int columns = static_cast<int>(std::round(size.x / plan.cell));
    const int rows = static_cast<int>(std::round(size.y / plan.cell));
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const Vec2 lo = plan.lawn.min + Vec2(static_cast<float>(c), static_cast<float>(r)) * plan.cell;
            const Vec2 hi = lo + Vec2(plan.cell);
            if (std::ranges::any_of(plan.covered, [&](const Area& area) { return area.Holds(lo, hi); })) continue;
            const auto first = static_cast<uint32_t>(lawn.positions.size());
            for (Vec2 corner : {lo, Vec2(hi.x, lo.y), hi, Vec2(lo.x, hi.y)}) {
                lawn.positions.push_back(Ground(corner));
                lawn.normals.push_back(kUp);
                lawn.uvs.push_back(corner / tile);
                const float light = LawnLight(plan, corner);
                lawn.colors.push_back({light, light, light, 1});
            }
            for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) lawn.indices.push_back(first + i);
        }
    }
    MeshEdit::OrientByNormals(lawn);
    return lawn;
}

/// Pickets, this far apart, this wide and this tall, with two rails behind them.
constexpr float kPicketStep = 1;
constexpr float kPicketHalfWidth = 0.3f;
constexpr float kPicketHeight = 3.2f;
constexpr float kPicketTip = 0.4f;
constexpr float kRailHeights[] = {0.9f, 2.4f};
constexpr Color kPicketCream = Color::Hex(0xFFF6E8);
constexpr Color kRailCream = Color::Hex(0xF2E2C8);

/// A prism along x from `x0` to `x1`: an outline in the y-z plane, swept.
void Sweep(MeshData& mesh, float x0, float x1, std::initializer_list<Vec2> outline, Color color) {
    const std::vector<Vec2> points(outline);
    for (size_t i = 0; i < points.size(); ++i) {
        const Vec2 a = points[i], b = points[(i + 1) % points.size()];
        const auto first = static_cast<uint32_t>(mesh.positions.size());
        const Vec2 side = glm::normalize(Vec2(b.y - a.y, a.x - b.x));
        for (Vec3 p : {Vec3(x0, a.x, a.y), Vec3(x1, a.x, a.y), Vec3(x1, b.x, b.y), Vec3(x0, b.x, b.y)}) {
            mesh.positions.push_back(p);
            mesh.normals.push_back({0, side.x, side.y});
            mesh.colors.push_back(color * Lerp(0.8f, 1.0f, p.y / kPicketHeight));
        }
        for (uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u}) mesh.indices.push_back(first + k);
    }
}

/// One side of the fence, `length` along x from its middle: square pickets with pointed tops, facing +Z, some 16
/// triangles a picket.
MeshData FenceSide(float length) {
    MeshData mesh;
    const float w = kPicketHalfWidth, d = 0.12f;
    const int pickets = static_cast<int>(length / kPicketStep);
    const float top = kPicketHeight - kPicketTip;
    for (int i = 0; i < pickets; ++i) {
        const float x = -length / 2 + (static_cast<float>(i) + 0.5f) * kPicketStep;
        Sweep(mesh, x - w, x + w, {{0, d}, {top, d}, {kPicketHeight, 0}, {top, -d}, {0, -d}}, kPicketCream);
        for (float end : {x - w, x + w}) {
            const auto first = static_cast<uint32_t>(mesh.positions.size());
            for (Vec2 p : {Vec2(0, d), Vec2(top, d), Vec2(kPicketHeight, 0), Vec2(top, -d), Vec2(0, -d)}) {
                mesh.positions.push_back({end, p.x, p.y});
                mesh.normals.push_back({end < x ? -1.0f : 1.0f, 0, 0});
                mesh.colors.push_back(kPicketCream * Lerp(0.8f, 1.0f, p.x / kPicketHeight));
            }
            for (uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u, 0u, 3u, 4u}) mesh.indices.push_back(first + k);
        }
    }
    for (float y : kRailHeights) {
        Sweep(mesh, -length / 2, length / 2,
              {{y - 0.15f, -d}, {y + 0.15f, -d}, {y + 0.15f, -d - 0.16f}, {y - 0.15f, -d - 0.16f}}, kRailCream);
    }
    MeshEdit::OrientByNormals(mesh);
    return mesh;
}

/// How far out each ring of the meadow lies beyond the lawn's edge. The last is past every hill top that a camera
/// over the level can see over.
constexpr float kRings[] = {0, 6, 14, 26, 44, 70, 110, 160, 230, 320, 430};
constexpr float kFlatReach = 24;
constexpr float kHillReach = 260;
constexpr Color kMeadow = Color::Hex(0x86D36F);
constexpr Color kHillTop = Color::Hex(0xB5E07A);
constexpr int kFarTrees = 8;

std::vector<Vec2> EdgePoints(const Plan& plan) {
    std::vector<Vec2> points;
    const Area& lawn = plan.lawn;
    const Vec2 corners[] = {lawn.min, {lawn.max.x, lawn.min.y}, lawn.max, {lawn.min.x, lawn.max.y}};
    for (int side = 0; side < 4; ++side) {
        const Vec2 from = corners[side];
        const Vec2 to = corners[(side + 1) % 4];
        const int steps = static_cast<int>(std::round(glm::length(to - from) / plan.cell));
        for (int i = 0; i < steps; ++i) points.push_back(Lerp(from, to, static_cast<float>(i) / steps));
    }
    return points;
}

float HillHeight(Vec2 at, float out) {
    const float angle = std::atan2(at.y, at.x);
    const float waves = 0.55f + 0.25f * std::sin(angle * 3 + 0.7f) + 0.2f * std::sin(angle * 7 + 2.1f) +
                        0.1f * std::sin(angle * 13 + 0.3f);
    const float rise = Clamp01((out - kFlatReach) / (kHillReach - kFlatReach));
    return 95 * waves * rise * rise * (3 - 2 * rise);
}

MeshData MeadowMesh(const Plan& plan) {
    const std::vector<Vec2> edge = EdgePoints(plan);
    const Vec2 middle = plan.lawn.Centre();
    const RenderSettings& sky = RenderSettings::Current();
    MeshData mesh;
    for (float out : kRings) {
        for (Vec2 p : edge) {
            const Vec2 at = p + glm::normalize(p - middle) * out;
            const float height = HillHeight(at - middle, out);
            mesh.positions.push_back({at.x, height, at.y});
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
    return mesh;
}

}  // namespace

void BuildLawn(SceneObject& parent, const Plan& plan) {
    Model model;
    Surface grass;
    grass.texture = HouseTextures::Floor(Flooring::Lawn);
    grass.outlined = false;
    model.parts.push_back({"lawn", grass, LawnMesh(plan)});
    const Vec2 centre = plan.lawn.Centre();
    const Vec2 half = plan.lawn.Size() / 2.0f;
    const PropSolid ground{glm::translate(Mat4(1), Vec3(centre.x, -0.2f, centre.y)), {half.x, 0.2f, half.y}};
    Props::SpawnPiece(parent, "lawn", model, {ground});
}

void BuildFence(SceneObject& parent, const Plan& plan) {
    SceneObject& fence = parent.AddChild("fence");
    const Vec2 middle = plan.fence.Centre();
    const Vec2 size = plan.fence.Size();
    Surface painted;
    painted.gloss = 0.1f;
    painted.outlined = false;
    const struct {
        const char* name;
        Vec2 at;
        float yaw;
        float length;
    } sides[] = {
        {"south fence", {middle.x, plan.fence.min.y}, 180, size.x},
        {"north fence", {middle.x, plan.fence.max.y}, 0, size.x},
        {"west fence", {plan.fence.min.x, middle.y}, 270, size.y},
        {"east fence", {plan.fence.max.x, middle.y}, 90, size.y},
    };
    for (const auto& side : sides) {
        Model model;
        model.parts.push_back({"pickets", painted, FenceSide(side.length)});
        const PropSolid solid{glm::translate(Mat4(1), Vec3(0, 1.8f, 0)), {side.length / 2, 1.8f, 0.3f}};
        Props::SpawnPiece(fence, side.name, model, {solid}, {}, Ground(side.at), side.yaw);
    }
}

void BuildHorizon(SceneObject& parent, const Plan& plan) {
    SceneObject& horizon = parent.AddChild("horizon");
    Model model;
    Surface meadow;
    meadow.outlined = false;
    model.parts.push_back({"meadow", meadow, MeadowMesh(plan)});
    // No solids: nothing can reach it past the fence, and the walkable mesh stays inside.
    Props::SpawnPiece(horizon, "meadow", model, {});
    const Vec2 middle = plan.lawn.Centre();
    const Vec2 half = plan.lawn.Size() / 2.0f;
    for (int i = 0; i < kFarTrees; ++i) {
        const float angle = static_cast<float>(i) / kFarTrees * 2 * kPi + 0.2f;
        const Vec2 toward{std::cos(angle), std::sin(angle)};
        const float toEdge =
            std::min(half.x / std::max(std::abs(toward.x), 1e-3f), half.y / std::max(std::abs(toward.y), 1e-3f));
        const float reach = toEdge + 12 + 8 * std::sin(static_cast<float>(i) * 2.3f);
        Props::Spawn(horizon, Props::Tree, Ground(middle + toward * reach), static_cast<float>(i) * 47,
                     1.6f + 0.3f * std::sin(angle * 3));
    }
}

}  // namespace Grounds
