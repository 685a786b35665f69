#include <gtest/gtest.h>

#include "content/scenes/Grounds.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

namespace {

using GroundsTest = EngineTest;

float Area(const MeshData& mesh) {
    float area = 0;
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Vec3 a = mesh.positions[mesh.indices[i]];
        const Vec3 b = mesh.positions[mesh.indices[i + 1]];
        const Vec3 c = mesh.positions[mesh.indices[i + 2]];
        area += glm::length(glm::cross(b - a, c - a)) / 2;
    }
    return area;
}

}  // namespace

// Where its shade is even the lawn is a few big triangles, with the same grass on them: it still covers all its cells
// but the floors', faces up, and darkens by the walls.
TEST_F(GroundsTest, TheLawnIsThinWhereItsShadeIsEvenAndCoversAllItsCells) {
    Grounds::Plan plan;
    plan.lawn = {{-40, -40}, {40, 40}};
    plan.fence = {{-36, -36}, {36, 36}};
    plan.covered = {{{-8, -8}, {8, 8}}};
    plan.shading = plan.covered;
    SceneObject& parent = SceneObject::Create("grounds");
    Grounds::BuildLawn(parent, plan);
    const Ref<SceneObject> lawn = parent.Find("lawn");
    ASSERT_TRUE(lawn);
    const Ref<MeshRenderer> renderer = lawn->Get<MeshRenderer>();
    ASSERT_TRUE(renderer && renderer->mesh);
    const MeshData& mesh = renderer->mesh->Data();

    const int cells = 20 * 20 - 4 * 4;
    EXPECT_NEAR(Area(mesh), 80.0f * 80 - 16 * 16, 1.0f);
    EXPECT_LT(mesh.TriangleCount(), 2 * cells / 3);

    const float tile = HouseTextures::TileSize(Flooring::Lawn);
    float darkest = 1;
    for (size_t v = 0; v < mesh.positions.size(); ++v) {
        const Vec3 p = mesh.positions[v];
        EXPECT_NEAR(p.y, 0, 1e-5f);
        EXPECT_NEAR(mesh.normals[v].y, 1, 1e-4f);
        EXPECT_NEAR(glm::distance(mesh.uvs[v], Vec2(p.x, p.z) / tile), 0, 1e-4f) << "the grass follows the ground";
        darkest = std::min(darkest, mesh.colors[v].r);
    }
    EXPECT_LT(darkest, 0.9f) << "shaded by the walls";
    // Every triangle faces up.
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Vec3 a = mesh.positions[mesh.indices[i]];
        const Vec3 b = mesh.positions[mesh.indices[i + 1]];
        const Vec3 c = mesh.positions[mesh.indices[i + 2]];
        EXPECT_GT(glm::cross(b - a, c - a).y, 0);
    }
}

// A grown-up's body reaches past its collider, so the boards stand out beyond the line the fence is laid along, which
// its solid straddles; set out so, each side is long enough to meet the next at the corners.
TEST_F(GroundsTest, TheFencesBoardsStandOutBeyondItsLineAndMeetAtTheCorners) {
    Grounds::Plan plan;
    plan.fence = {{-36, -30}, {36, 40}};
    SceneObject& parent = SceneObject::Create("grounds");
    Grounds::BuildFence(parent, plan);
    const struct {
        const char* name;
        int axis;
        float line;
        float outward;
    } sides[] = {
        {"south fence", 2, -30, -1},
        {"north fence", 2, 40, 1},
        {"west fence", 0, -36, -1},
        {"east fence", 0, 36, 1},
    };
    std::vector<Bounds> drawn;
    for (const auto& side : sides) {
        SCOPED_TRACE(side.name);
        const Ref<SceneObject> piece = parent.Find(side.name);
        ASSERT_TRUE(piece);
        const Bounds bounds = DrawnBounds(*piece);
        const float inner = side.outward > 0 ? bounds.min[side.axis] : -bounds.max[side.axis];
        EXPECT_GT(inner, side.outward * side.line) << "the boards stand out beyond the line";
        drawn.push_back(bounds);
    }
    // South and north each meet west and east.
    for (const int across : {0, 1}) {
        for (const int along : {2, 3}) {
            const Bounds& a = drawn[across];
            const Bounds& b = drawn[along];
            EXPECT_TRUE(a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.z <= b.max.z && b.min.z <= a.max.z)
                << sides[across].name << " and " << sides[along].name;
        }
    }
}
