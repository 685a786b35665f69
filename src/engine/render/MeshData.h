#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Math.h"

/// Triangles in memory, as the modelling kit makes them and the renderer draws them. Every per-vertex list is either
/// empty or as long as `positions`. Front faces wind clockwise seen from outside, as suits a left-handed space.
struct MeshData {
    /// What a skinned vertex follows: up to four bones, by their index in the renderer's bone list.
    struct Skin {
        std::array<uint8_t, 4> bones{};
        /// They add up to 1.
        Vec4 weights{1, 0, 0, 0};
    };

    /// Offsets that blend in with the shape's weight, which runs from 0 to 100.
    struct BlendShape {
        std::string name;
        std::vector<Vec3> positionDeltas;
        std::vector<Vec3> normalDeltas;
    };

    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    /// Multiplies the material's colour: baked occlusion and painted detail live here. Empty means white.
    std::vector<Color> colors;
    std::vector<Vec2> uvs;
    std::vector<Skin> skin;
    /// Three a triangle.
    std::vector<uint32_t> indices;
    std::vector<BlendShape> blendShapes;

    int VertexCount() const { return static_cast<int>(positions.size()); }
    int TriangleCount() const { return static_cast<int>(indices.size() / 3); }

    Bounds ComputeBounds() const {
        Bounds bounds = Bounds::Empty();
        for (const Vec3& p : positions) bounds.Include(p);
        return bounds;
    }
};
