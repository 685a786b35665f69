/*
 * Makes closed meshes in two ways, by meshing distance fields and by building shapes directly, and
 * puts them all through the same checks of closure, winding, normals and volume. Two further tests
 * look at field meshing alone: how near its vertices and normals come to a true sphere, and what
 * it refuses.
 */
#include <gtest/gtest.h>

#include "MeshChecks.h"
#include "engine/modelling/Field.h"
#include "engine/modelling/Shapes.h"
#include "engine/modelling/SurfaceNets.h"

namespace {

// A volume of 0 means that no exact figure is given: the mesh must then enclose a positive volume,
// and the tolerance goes unread.
struct ClosedCase {
    const char* name;
    MeshData mesh;
    float volume;
    // A share of the volume, not an amount: 0.03 lets the mesh be 3 percent off.
    float tolerance;
};

std::vector<ClosedCase> ClosedCases() {
    const Field blob = [](Vec3 p) {
        return Sdf::SmoothUnion(Sdf::Ellipsoid(p, {0, 1, 0}, {0.5f, 0.5f, 0.45f}),
                                Sdf::Capsule(p, {0.3f, 1.2f, 0}, {0.9f, 1.5f, 0.2f}, 0.15f), 0.1f);
    };
    // Serves the ellipsoid too, as its half-axes of 1, 2 and 0.5 multiply to 1.
    const float sphere = 4.0f / 3 * kPi;
    return {
        {"sphere field",
         SurfaceNets::Mesh([](Vec3 p) { return Sdf::Sphere(p, Vec3(0), 1); }, {Vec3(-1), Vec3(1)}, 0.1f), sphere,
         0.03f},
        // Cut off by its bounds: the cut is closed too.
        {"field past its bounds",
         SurfaceNets::Mesh([](Vec3 p) { return Sdf::Sphere(p, Vec3(0), 1); }, {Vec3(-1), Vec3(1, 0, 1)}, 0.1f),
         sphere / 2, 0.03f},
        {"smooth union", SurfaceNets::Mesh(blob, {{-0.7f, 0.3f, -0.6f}, {1.2f, 1.8f, 0.6f}}, 0.05f), 0, 0},
        // A box of 2 by 1 by 0.5 less what rounding its twelve edges takes away.
        {"rounded box", Shapes::RoundedBox({1, 2, 3}, {1, 0.5f, 0.25f}, 0.1f), 1 - (1 - kPi / 4) * 0.01f * 4 * 2.9f,
         0.01f},
        {"ellipsoid", Shapes::Ellipsoid({0, 1, 0}, {1, 2, 0.5f}, 12), sphere, 0.05f},
        {"lathe", Shapes::Lathe({}, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 24, 0), kPi, 0.03f},
        {"tube", Shapes::Tube([](float t) { return Vec3(t * 4, std::sin(t * 3), 0); }, Shapes::Constant(0.2f), 16, 8),
         0, 0},
    };
}

TEST(ShapesTest, AreClosedWithFrontsOutward) {
    for (const ClosedCase& c : ClosedCases()) {
        SCOPED_TRACE(c.name);
        // A mesh without triangles has no open edge and would pass as closed.
        ASSERT_GT(c.mesh.TriangleCount(), 20);
        EXPECT_TRUE(IsClosed(c.mesh));
        EXPECT_GT(ShareFacingTheirNormals(c.mesh), 0.99f);
        const float volume = EnclosedVolume(c.mesh);
        // A mesh wound inside out is closed as well, but its volume comes out negative.
        EXPECT_GT(volume, 0);
        if (c.volume > 0) {
            EXPECT_NEAR(volume / c.volume, 1, c.tolerance);
        }
    }
}

TEST(ShapesTest, NormalsPointAwayFromTheMiddle) {
    const MeshData mesh = SurfaceNets::Mesh(
        [](Vec3 p) {
            return Sdf::Sphere(p, {0, 2, 0}, 1);
        },
        {{-1, 1, -1}, {1, 3, 1}}, 0.2f);
    for (int i = 0; i < mesh.VertexCount(); ++i) {
        const Vec3 out = glm::normalize(mesh.positions[i] - Vec3(0, 2, 0));
        // Within about 18 degrees of straight out. The sphere lies off the origin, so normals
        // taken from the origin would fail.
        EXPECT_GT(glm::dot(mesh.normals[i], out), 0.95f) << i;
        // The error allowed is a tenth of the 0.2 cell.
        EXPECT_NEAR(glm::distance(mesh.positions[i], Vec3(0, 2, 0)), 1, 0.02f) << i;
    }
}

TEST(ShapesTest, RefusesACellSizeOfZero) {
    EXPECT_THROW(SurfaceNets::Mesh([](Vec3 p) { return Sdf::Sphere(p, Vec3(0), 1); }, {Vec3(-1), Vec3(1)}, 0),
                 std::invalid_argument);
}

}  // namespace
