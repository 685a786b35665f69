#include <gtest/gtest.h>

#include <map>
#include <tuple>

#include "MeshChecks.h"
#include "engine/modelling/Field.h"
#include "engine/modelling/MeshEdit.h"
#include "engine/modelling/Shapes.h"
#include "engine/modelling/Simplify.h"
#include "engine/modelling/SurfaceNets.h"

namespace {

struct SimplifyCase {
    const char* name;
    Field field;
    Bounds bounds;
    float cell;
    /// At most this share of the triangles is left.
    float kept;
};

float LongestEdge(const MeshData& mesh) {
    float longest = 0;
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        for (int k = 0; k < 3; ++k) {
            longest = std::max(longest, glm::distance(mesh.positions[mesh.indices[t + k]],
                                                      mesh.positions[mesh.indices[t + (k + 1) % 3]]));
        }
    }
    return longest;
}

}  // namespace

// Meshed shapes lose most of their triangles where they are flat, and stay closed, the same size, facing out and on
// their surface, with no edge past the longest allowed.
TEST(SimplifyTest, ThinsMeshedShapesAndKeepsThemWholeAndInPlace) {
    const Field blob = [](Vec3 p) {
        return Sdf::SmoothUnion(Sdf::Ellipsoid(p, {0, 1, 0}, {0.5f, 0.5f, 0.45f}),
                                Sdf::Capsule(p, {0.3f, 1.2f, 0}, {0.9f, 1.5f, 0.2f}, 0.15f), 0.1f);
    };
    const SimplifyCase cases[] = {
        {"rounded box",
         [](Vec3 p) {
             return Sdf::RoundedBox(p, Vec3(0), {1, 0.5f, 0.3f}, 0.1f);
         },
         {Vec3(-1.2f), Vec3(1.2f)},
         0.05f,
         0.35f},
        {"sphere", [](Vec3 p) { return Sdf::Sphere(p, Vec3(0), 1); }, {Vec3(-1), Vec3(1)}, 0.1f, 0.8f},
        {"smooth union", blob, {{-0.7f, 0.3f, -0.6f}, {1.2f, 1.8f, 0.6f}}, 0.05f, 0.7f},
        // Cut off by its bounds: the flat cut thins most, and its rim is a crease.
        {"cut sphere",
         [](Vec3 p) { return std::max(Sdf::Sphere(p, Vec3(0), 1), p.y); },
         {Vec3(-1), Vec3(1, 0, 1)},
         0.1f,
         0.6f},
    };
    for (const SimplifyCase& c : cases) {
        SCOPED_TRACE(c.name);
        MeshData mesh = SurfaceNets::Mesh(c.field, c.bounds, c.cell);
        const int before = mesh.TriangleCount();
        const float volume = EnclosedVolume(mesh);
        const float tolerance = 0.12f * c.cell;
        const float longest = 3.5f * c.cell;
        MeshEdit::Simplify(mesh, tolerance, longest);

        EXPECT_LT(mesh.TriangleCount(), before * c.kept) << before << " before";
        EXPECT_TRUE(IsClosed(mesh));
        EXPECT_NEAR(EnclosedVolume(mesh), volume, std::abs(volume) * 0.03f);
        EXPECT_GT(ShareFacingTheirNormals(mesh), 0.99f);
        EXPECT_LE(LongestEdge(mesh), longest * 1.001f);
        ASSERT_EQ(mesh.normals.size(), mesh.positions.size());
        for (const Vec3& p : mesh.positions) {
            // Vertices are kept where surface nets put them, which is on the surface or a little inside a crease.
            ASSERT_LT(std::abs(c.field(p)), c.cell * 0.5f) << p.x << " " << p.y << " " << p.z;
        }
    }
}

// The vertices kept are the mesh's own, with what they carried; an open mesh keeps its rim.
TEST(SimplifyTest, KeepsTheVerticesItLeavesAsTheyWereAndTheRimOfAnOpenMesh) {
    MeshData sheet = MeshEdit::Grid(12, 12, [](float u, float v, Vec3& p, Vec3& n) {
        p = {u * 4, 0, v * 4};
        n = kUp;
    });
    MeshEdit::Paint(sheet, [](Vec3 p, Color) { return Color{p.x / 4, p.z / 4, 0.5f, 1}; });
    for (const Vec3& p : sheet.positions) sheet.uvs.emplace_back(p.x, p.z);
    sheet.skin.assign(sheet.positions.size(), MeshData::Skin{{1, 2, 0, 0}, {0.5f, 0.5f, 0, 0}});
    std::map<std::tuple<float, float, float>, size_t> original;
    for (size_t i = 0; i < sheet.positions.size(); ++i) {
        original[{sheet.positions[i].x, sheet.positions[i].y, sheet.positions[i].z}] = i;
    }
    const MeshData before = sheet;

    MeshEdit::Simplify(sheet, 0.01f, 10);

    EXPECT_LT(sheet.TriangleCount(), before.TriangleCount() / 2);
    int rim = 0;
    for (size_t i = 0; i < sheet.positions.size(); ++i) {
        const Vec3 p = sheet.positions[i];
        const auto found = original.find({p.x, p.y, p.z});
        ASSERT_NE(found, original.end()) << "a vertex was moved";
        const size_t was = found->second;
        EXPECT_EQ(sheet.colors[i], before.colors[was]);
        EXPECT_EQ(sheet.uvs[i], before.uvs[was]);
        EXPECT_EQ(sheet.skin[i].bones, before.skin[was].bones);
        if (p.x == 0 || p.x == 4 || p.z == 0 || p.z == 4) ++rim;
    }
    EXPECT_EQ(rim, 12 * 4) << "every vertex round the rim stays";
    // Still a full square, facing up.
    float area = 0;
    for (size_t t = 0; t + 2 < sheet.indices.size(); t += 3) {
        const Vec3 a = sheet.positions[sheet.indices[t]];
        const Vec3 face =
            glm::cross(sheet.positions[sheet.indices[t + 1]] - a, sheet.positions[sheet.indices[t + 2]] - a);
        area += glm::length(face) / 2;
    }
    EXPECT_NEAR(area, 16, 1e-3f);
    EXPECT_GT(ShareFacingTheirNormals(sheet), 0.999f);
}

// A rounded box whose baked shade darkens toward its foot: big flat stretches of one shade lose their rows, and
// every vertex that stays keeps its colour, so that the shade still falls off where it did.
TEST(SimplifyTest, ShadedThinningKeepsRowsOnlyWhereTheShadeChanges) {
    const auto shaded = [](float shadeFrom) {
        MeshData box = Shapes::RoundedBox({0, 2, 0}, {3, 2, 1}, 0.2f, 1);
        for (size_t i = 0; i < box.positions.size(); ++i) {
            const float y = box.positions[i].y;
            const float shade = y < shadeFrom ? 0.6f + 0.4f * y / shadeFrom : 1.0f;
            box.colors.push_back({shade, shade, shade, 1});
        }
        return box;
    };
    const MeshData even = shaded(0);
    MeshData evenThinned = even;
    MeshEdit::SimplifyShaded(evenThinned, 0.01f, 10, 0.02f);
    EXPECT_LT(evenThinned.indices.size(), even.indices.size() / 3) << "one shade all over";

    const MeshData footShaded = shaded(1.5f);
    MeshData thinned = footShaded;
    MeshEdit::SimplifyShaded(thinned, 0.01f, 10, 0.02f);
    EXPECT_LT(thinned.indices.size(), footShaded.indices.size());
    EXPECT_GT(thinned.indices.size(), evenThinned.indices.size()) << "rows kept where the shade falls off";
    // Every vertex up the sides where the shade changes stays.
    const auto countBelow = [](const MeshData& mesh) {
        return std::ranges::count_if(mesh.positions, [](Vec3 p) { return p.y > 0.3f && p.y < 1.4f; });
    };
    EXPECT_EQ(countBelow(thinned), countBelow(footShaded));
    EXPECT_GT(countBelow(footShaded), 0);
    EXPECT_TRUE(IsClosed(thinned));
}
