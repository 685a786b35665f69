#include "content/scenes/Grounds.h"

#include "content/props/Props.h"
#include "content/scenes/Yard.h"
#include "engine/modelling/MeshEdit.h"
#include "engine/modelling/Simplify.h"
#include "engine/scene/SceneObject.h"

namespace Grounds {

namespace {

/// The lawn darkens this close to a wall, in units.
constexpr float kWallShadeReach = 4;
/// Thinning the lawn: where its shade is even, its cells become triangles this long at most. Its edges stay, so the
/// meadow and the floors still meet it vertex for vertex.
constexpr float kLawnLongestEdge = 48;
constexpr float kLawnShadeTolerance = 0.01f;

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
    // One flat sheet: its texture points follow its positions, so the big triangles show the same grass.
    MeshEdit::Weld(lawn);
    MeshEdit::SimplifyShaded(lawn, 0.01f, kLawnLongestEdge, kLawnShadeTolerance);
    return lawn;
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
    Yard::BuildFence(parent, plan.fence.min, plan.fence.max);
}

}  // namespace Grounds
