#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Math.h"

/// What a walkable mesh is baked from, in world space: the surfaces of the level's static colliders, and the boxes
/// whose inside nobody can stand in (a wardrobe's top is walkable, its inside is not).
struct NavGeometry {
    /// A box turned and placed by `transform`, reaching `halfSize` from its centre along each local axis.
    struct SolidBox {
        Mat4 transform{1};
        Vec3 halfSize{0.5f};
    };

    std::vector<Vec3> vertices;
    /// Three a triangle, clockwise seen from the side that faces out.
    std::vector<uint32_t> indices;
    std::vector<SolidBox> solids;

    /// Adds the box's twelve triangles and marks its inside as solid.
    void AddBox(const Mat4& transform, Vec3 halfSize) {
        static constexpr int kFaces[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4},
                                             {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
        const auto first = static_cast<uint32_t>(vertices.size());
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 local((corner & 1 ? 1 : -1) * halfSize.x, (corner & 2 ? 1 : -1) * halfSize.y,
                             (corner & 4 ? 1 : -1) * halfSize.z);
            vertices.push_back(Vec3(transform * Vec4(local, 1)));
        }
        for (const auto& face : kFaces) {
            for (const int i : {0, 1, 2, 0, 2, 3}) indices.push_back(first + face[i]);
        }
        solids.push_back({transform, halfSize});
    }

    void Append(const NavGeometry& other) {
        const auto first = static_cast<uint32_t>(vertices.size());
        vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
        for (const uint32_t index : other.indices) indices.push_back(first + index);
        solids.insert(solids.end(), other.solids.begin(), other.solids.end());
    }
};
