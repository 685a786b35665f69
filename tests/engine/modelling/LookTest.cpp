/*
 * Checks three mesh and texture helpers on small inputs whose results can be worked out by hand.
 * Shapes are passed as distance functions of a point, which the occlusion and decal code take as
 * their surface. The tests share no state, so each builds its own inputs and can run in any order.
 */
#include <gtest/gtest.h>

#include "engine/modelling/Decal.h"
#include "engine/modelling/Occlusion.h"
#include "engine/modelling/ProceduralTextures.h"
#include "engine/modelling/Shapes.h"

namespace {

TEST(OcclusionTest, DarkensCreasesWithAVioletShadeAndLeavesOpenSidesAlone) {
    Occlusion occlusion;
    occlusion.AddFloor(0);
    const Field wall = [](Vec3 p) { return Sdf::RoundedBox(p, {0, 2, -1}, {4, 2, 0.5f}, 0.1f); };
    // The bounds enclose the box exactly: its centre plus and minus its half extents, so z runs
    // from -1 - 0.5 to -1 + 0.5.
    occlusion.AddOccluder(wall, {{-4, 0, -1.5f}, {4, 4, -0.5f}});

    const float open = occlusion.Openness({0, 3, 3}, kForward);
    // Just above the floor and 0.1 in front of the wall's face at z = -0.5, so both occluders
    // crowd it.
    const float corner = occlusion.Openness({0, 0.01f, -0.4f}, kUp);
    EXPECT_FLOAT_EQ(open, 1);
    EXPECT_LT(corner, 0.7f);

    MeshData mesh;
    mesh.positions = {{0, 3, 3}, {0, 0.01f, -0.4f}};
    mesh.normals = {kForward, kUp};
    occlusion.Bake(mesh);
    EXPECT_EQ(mesh.colors[0], kWhite);
    const Color shaded = mesh.colors[1];
    EXPECT_LT(shaded.g, shaded.r);
    EXPECT_LT(shaded.g, shaded.b);
}

TEST(DecalTest, LiesOnTheFrontOfTheShapeLiftedTowardTheViewer) {
    const Field head = [](Vec3 p) { return Sdf::Sphere(p, Vec3(0), 1); };
    const MeshData eye = Decal::Disc(head, {0.3f, 0.1f}, {0.1f, 0.12f}, 0.02f);
    ASSERT_GT(eye.TriangleCount(), 10);
    for (int i = 0; i < eye.VertexCount(); ++i) {
        const Vec3 p = eye.positions[i];
        // Taking the lift off z alone must put the vertex back on the unit sphere, so the lift
        // runs along the view and not along the surface normal.
        EXPECT_NEAR(glm::length(p - Vec3(0, 0, 0.02f)), 1, 2e-3f) << i;
        EXPECT_NEAR(p.x, 0.3f, 0.1f + 1e-3f) << i;
        EXPECT_GT(glm::dot(eye.normals[i], kForward), 0.8f) << i;
    }
    // Every triangle faces the viewer in front, clockwise.
    for (size_t t = 0; t < eye.indices.size(); t += 3) {
        const Vec3 a = eye.positions[eye.indices[t]];
        const Vec3 face = glm::cross(eye.positions[eye.indices[t + 1]] - a, eye.positions[eye.indices[t + 2]] - a);
        EXPECT_GT(face.z, 0) << t;
    }
}

TEST(ProceduralTexturesTest, DrawTilingPicturesOfTheirColours) {
    const Color navy = Color::Hex(0x3B3A5A);
    const Color cream = Color::Hex(0xFAF6F0);
    // Two repeats over 64 rows make a period of 32, which puts rows 16 and 48 mid-band.
    const Image stripes = ProceduralTextures::Stripes(64, navy, cream, 2);
    ASSERT_EQ(stripes.width, 64);
    // Two bands of each: a colour in the middle of each band, the other at the band's edges.
    EXPECT_EQ(stripes.At(10, 16), Rgba8::From(navy));
    EXPECT_EQ(stripes.At(10, 48), Rgba8::From(navy));
    EXPECT_EQ(stripes.At(10, 1), Rgba8::From(cream));
    EXPECT_EQ(stripes.At(10, 32), Rgba8::From(cream));

    const Image planks =
        ProceduralTextures::WoodPlanks(128, Color::Hex(0xE3A566), Color::Hex(0xF2C083), Color::Hex(0xB97B4C));
    const Image paper = ProceduralTextures::StarWallpaper(128, Color::Hex(0x8FD8D0), Color::Hex(0xA6E4DA),
                                                          Color::Hex(0xFFF8E0), Color::Hex(0xFFD36B));
    for (const Image* image : {&planks, &paper}) {
        // Opposite edges match closely, so the picture repeats without a seam.
        int jumps = 0;
        for (int y = 0; y < image->height; ++y) {
            const Color a = image->At(0, y).ToColor();
            const Color b = image->At(image->width - 1, y).ToColor();
            if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 0.15f) ++jumps;
        }
        // For 128 rows the integer division gives 12, so at most 11 may differ noticeably.
        EXPECT_LT(jumps, image->height / 10);
    }
    EXPECT_EQ(paper.At(64, 32), Rgba8::From(Color::Hex(0xFFD36B)));
}

}  // namespace
