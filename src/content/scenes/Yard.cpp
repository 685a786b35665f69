#include "content/scenes/Yard.h"

#include "content/props/Props.h"
#include "content/scenes/CottagePlan.h"
#include "content/textures/HouseTextures.h"
#include "engine/modelling/MeshEdit.h"
#include "engine/modelling/Simplify.h"
#include "engine/scene/SceneObject.h"

namespace Yard {

namespace {

using namespace CottagePlan;

constexpr int kGrassTufts = 18;
/// The lawn darkens this close to the house, where the walls shade it, in units.
constexpr float kWallShadeReach = 4;
/// Thinning the lawn: where its shade is even, its cells become triangles this long at most. Its edges stay, so the
/// meadow and the floors still meet it vertex for vertex.
constexpr float kLawnLongestEdge = 48;
constexpr float kLawnShadeTolerance = 0.01f;

bool UnderHouse(Vec2 cellMin, Vec2 cellMax) {
    const auto inside = [&](Vec2 lo, Vec2 hi) {
        return cellMin.x >= lo.x && cellMax.x <= hi.x && cellMin.y >= lo.y && cellMax.y <= hi.y;
    };
    return inside({kHouseWest, kHouseSouth}, {kHouseEast, kHouseNorth}) || inside(kPorchMin, kPorchMax);
}

/// How much light reaches the lawn at a point: less by the house walls.
float LawnLight(Vec2 at) {
    const float dx = std::max({kHouseWest - at.x, at.x - kHouseEast, 0.0f});
    const float dz = std::max({kHouseSouth - at.y, at.y - kHouseNorth, 0.0f});
    const float distance = std::sqrt(dx * dx + dz * dz);
    return Lerp(0.78f, 1.0f, Clamp01(distance / kWallShadeReach));
}

/// Upward quads over the yard, leaving out the cells that the house's and the porch's own floors cover, so that no
/// two surfaces lie in one plane.
MeshData LawnMesh(Vec2 yardMin, Vec2 yardMax, bool house) {
    MeshData lawn;
    const float tile = HouseTextures::TileSize(Flooring::Lawn);
    const int columns = static_cast<int>((yardMax.x - yardMin.x) / kLawnCell);
    const int rows = static_cast<int>((yardMax.y - yardMin.y) / kLawnCell);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const Vec2 lo = yardMin + Vec2(static_cast<float>(c), static_cast<float>(r)) * kLawnCell;
            const Vec2 hi = lo + Vec2(kLawnCell);
            if (house && UnderHouse(lo, hi)) continue;
            const auto first = static_cast<uint32_t>(lawn.positions.size());
            for (Vec2 corner : {lo, Vec2(hi.x, lo.y), hi, Vec2(lo.x, hi.y)}) {
                lawn.positions.push_back(Ground(corner));
                lawn.normals.push_back(kUp);
                lawn.uvs.push_back(corner / tile);
                const float light = house ? LawnLight(corner) : 1.0f;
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

void BuildLawn(SceneObject& yard, Vec2 yardMin, Vec2 yardMax, bool house) {
    Model model;
    Surface grass;
    grass.texture = HouseTextures::Floor(Flooring::Lawn);
    grass.outlined = false;
    model.parts.push_back({"lawn", grass, LawnMesh(yardMin, yardMax, house)});
    // One slab under it all: where it runs under the house, the floors lie on it at the same height.
    const Vec2 centre = (yardMin + yardMax) / 2.0f;
    const Vec2 half = (yardMax - yardMin) / 2.0f;
    const PropSolid ground{glm::translate(Mat4(1), Vec3(centre.x, -0.2f, centre.y)), {half.x, 0.2f, half.y}};
    Props::SpawnPiece(yard, "lawn", model, {ground});
}

/// Pickets, this far apart, this wide and this tall, with two rails behind them, as the kit's fence has them.
constexpr float kPicketStep = 1;
constexpr float kPicketHalfWidth = 0.3f;
constexpr float kPicketHeight = 3.2f;
constexpr float kPicketTip = 0.4f;
constexpr float kRailHeights[] = {0.9f, 2.4f};
constexpr Color kPicketCream = Color::Hex(0xFFF6E8);
constexpr Color kRailCream = Color::Hex(0xF2E2C8);

/// A prism along x from `x0` to `x1`: a picket's or a rail's outline in the y-z plane, swept.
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

/// How far the boards stand out beyond the middle of the fence's solid. The grown-ups' bodies reach past their
/// colliders, ahead and to the side, and the seekers roam to 2 units off the fence: boards set back this far stay
/// clear of their bellies and of all but arms flung wide, while a baby pressed to the solid still stands close by.
constexpr float kBoardSetback = 0.5f;

/// One side of the fence, `length` along x from its middle: square pickets with pointed tops, facing +Z, standing
/// `setback` out along +Z. The kit's rounded fence is too fine for a yard's whole round: this one costs some 16
/// triangles a picket.
MeshData FenceSide(float length, float setback) {
    MeshData mesh;
    const float w = kPicketHalfWidth, d = 0.12f;
    const int pickets = static_cast<int>(length / kPicketStep);
    for (int i = 0; i < pickets; ++i) {
        const float x = -length / 2 + (static_cast<float>(i) + 0.5f) * kPicketStep;
        // The outline in (y, z): up the front, over the point, down the back.
        const float top = kPicketHeight - kPicketTip;
        Sweep(mesh, x - w, x + w, {{0, d}, {top, d}, {kPicketHeight, 0}, {top, -d}, {0, -d}}, kPicketCream);
        // The ends of the picket, seen along the fence.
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
    for (Vec3& p : mesh.positions) p.z += setback;
    MeshEdit::OrientByNormals(mesh);
    return mesh;
}

void BuildGarden(SceneObject& yard) {
    using namespace Props;
    SceneObject& garden = yard.AddChild("garden");
    // Trees in the corners and by the fence, where a tree gives a corner to hide behind.
    for (Vec3 at : {Vec3(-58, 0, -50), Vec3(56, 0, -48), Vec3(-56, 0, 64), Vec3(58, 0, 62), Vec3(-60, 0, 14),
                    Vec3(60, 0, 22), Vec3(-8, 0, 66)}) {
        Spawn(garden, Tree, at, at.x * 7 + at.z, 1.4f);
    }
    // Bushes along the house's walls, out of the doorways' way, and a hedge of them by the porch. Each stands a
    // body's width off the wall: a baby shoved into a narrower gap is squeezed through the wall or stuck fast.
    for (Vec3 at : {Vec3(-27, 0, -18.5f), Vec3(-2, 0, -19), Vec3(10, 0, -19.5f), Vec3(22, 0, -19.5f), Vec3(-35, 0, 4),
                    Vec3(-35, 0, 30), Vec3(35, 0, 12), Vec3(35, 0, 34), Vec3(-18, 0, 47.5f), Vec3(14, 0, 46.5f),
                    Vec3(-40, 0, -58), Vec3(40, 0, 73), Vec3(-65, 0, -20), Vec3(65, 0, -30)}) {
        Spawn(garden, Bush, at, at.x * 13, 1.2f);
    }
    Spawn(garden, Sandbox, {46, 0, -38}, 15);
    Spawn(garden, Swing, {-44, 0, 58}, 0);
    // Tufts where the lawn meets the fence and the paths.
    for (int i = 0; i < kGrassTufts; ++i) {
        const float t = static_cast<float>(i) / kGrassTufts;
        const float angle = t * 2 * kPi;
        const Vec3 at{std::sin(angle) * 58 + std::sin(angle * 5) * 4, 0, 8 + std::cos(angle) * 60};
        Spawn(garden, Grass, at, t * 360, 1.2f);
    }
}

}  // namespace

void BuildFence(SceneObject& yard, Vec2 fenceMin, Vec2 fenceMax) {
    SceneObject& fence = yard.AddChild("fence");
    const Vec2 middle = (fenceMin + fenceMax) / 2.0f;
    const Vec2 size = fenceMax - fenceMin;
    Surface painted;
    painted.gloss = 0.1f;
    painted.outlined = false;
    const struct {
        const char* name;
        Vec2 at;
        float yaw;
        float length;
    } sides[] = {
        {"south fence", {middle.x, fenceMin.y}, 180, size.x},
        {"north fence", {middle.x, fenceMax.y}, 0, size.x},
        {"west fence", {fenceMin.x, middle.y}, 270, size.y},
        {"east fence", {fenceMax.x, middle.y}, 90, size.y},
    };
    for (const auto& side : sides) {
        Model model;
        // Lengthened by the setback at each end, so that the sides still meet at the corners.
        model.parts.push_back({"pickets", painted, FenceSide(side.length + 2 * kBoardSetback, kBoardSetback)});
        const PropSolid solid{glm::translate(Mat4(1), Vec3(0, 1.8f, 0)), {side.length / 2, 1.8f, 0.3f}};
        Props::SpawnPiece(fence, side.name, model, {solid}, {}, Ground(side.at), side.yaw);
    }
}

void Build(SceneObject& parent) {
    SceneObject& yard = parent.AddChild("yard");
    BuildLawn(yard, kYardMin, kYardMax, true);
    BuildFence(yard, kFenceMin, kFenceMax);
    BuildGarden(yard);
}

SceneObject& BuildLawnAndFence(SceneObject& parent, Vec2 lawnMin, Vec2 lawnMax, Vec2 fenceMin, Vec2 fenceMax) {
    SceneObject& yard = parent.AddChild("yard");
    BuildLawn(yard, lawnMin, lawnMax, false);
    BuildFence(yard, fenceMin, fenceMax);
    return yard;
}

}  // namespace Yard
