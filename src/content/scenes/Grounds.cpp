#include "content/scenes/Grounds.h"

#include "content/props/Props.h"
#include "engine/modelling/MeshEdit.h"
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

}  // namespace Grounds
