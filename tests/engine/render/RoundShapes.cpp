/*
 * Builds triangle meshes for a sphere, a rounded box, a floor and an upright card. Every shape
 * samples a surface function over a regular grid: the function turns two fractions from 0 to 1
 * into a position and a normal. Vertices are stored before the triangles that join them, because
 * winding is decided from the stored normals.
 */
#include "RoundShapes.h"

namespace RoundShapes {

namespace {

/// Keeps triangles clockwise seen from outside, whichever way the grid ran.
void AddTriangle(MeshData& mesh, uint32_t a, uint32_t b, uint32_t c) {
    const Vec3 normal = glm::cross(mesh.positions[b] - mesh.positions[a], mesh.positions[c] - mesh.positions[a]);
    // Drops collapsed triangles, such as those at the sphere's poles, where neighbouring grid
    // points coincide.
    if (SqrLength(normal) < 1e-12f) return;
    if (glm::dot(normal, mesh.normals[a] + mesh.normals[b] + mesh.normals[c]) < 0) std::swap(b, c);
    mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

template <class Point>
void Grid(MeshData& mesh, int across, int down, Color color, Point point) {
    // Offsets the indices past vertices already present, so several grids can share one mesh.
    const auto first = static_cast<uint32_t>(mesh.positions.size());
    for (int i = 0; i <= across; ++i) {
        for (int j = 0; j <= down; ++j) {
            Vec3 position;
            Vec3 normal;
            // Both counts must be at least 1, since they are divisors here.
            point(static_cast<float>(i) / across, static_cast<float>(j) / down, position, normal);
            mesh.positions.push_back(position);
            mesh.normals.push_back(normal);
            mesh.colors.push_back(color);
            mesh.uvs.emplace_back(static_cast<float>(i) / across, static_cast<float>(j) / down);
        }
    }
    for (int i = 0; i < across; ++i) {
        for (int j = 0; j < down; ++j) {
            // Each step of i spans down + 1 vertices: with down = 2, i = 1, j = 0, k is first + 3.
            const uint32_t k = first + i * (down + 1) + j;
            AddTriangle(mesh, k, k + 1, k + down + 1);
            AddTriangle(mesh, k + 1, k + down + 2, k + down + 1);
        }
    }
}

}  // namespace

MeshData Sphere(float radius, int rings, Color color) {
    MeshData mesh;
    Grid(mesh, rings, rings * 2, color, [radius](float u, float v, Vec3& p, Vec3& n) {
        n = {std::sin(u * kPi) * std::cos(v * 2 * kPi), std::cos(u * kPi), std::sin(u * kPi) * std::sin(v * 2 * kPi)};
        p = n * radius;
    });
    return mesh;
}

MeshData RoundedBox(Vec3 half, float radius, int steps, Color color) {
    MeshData mesh;
    const Vec3 inner = glm::max(half - radius, Vec3(0));
    for (int axis = 0; axis < 3; ++axis) {
        for (float side : {-1.0f, 1.0f}) {
            const int u = (axis + 1) % 3;
            const int w = (axis + 2) % 3;
            Grid(mesh, steps, steps, color, [&](float a, float b, Vec3& p, Vec3& n) {
                Vec3 q;
                q[axis] = side * half[axis];
                q[u] = (a * 2 - 1) * half[u];
                q[w] = (b * 2 - 1) * half[w];
                // The nearest point of the inner box is the centre of rounding. With half 1 and
                // radius 0.25, a face centre stays at 1, while a corner moves in to about 0.894
                // per axis.
                const Vec3 core = glm::clamp(q, -inner, inner);
                n = Normalized(q - core);
                p = core + n * radius;
            });
        }
    }
    return mesh;
}

MeshData Floor(float size, Color color, float tiles) {
    MeshData mesh;
    Grid(mesh, 1, 1, color, [size](float a, float b, Vec3& p, Vec3& n) {
        p = {(a - 0.5f) * size, 0, (b - 0.5f) * size};
        n = kUp;
    });
    // With tiles = 4, coordinates run from 0 to 4.
    for (Vec2& uv : mesh.uvs) uv *= tiles;
    return mesh;
}

MeshData Card(float size, Color color) {
    MeshData mesh;
    Grid(mesh, 1, 1, color, [size](float a, float b, Vec3& p, Vec3& n) {
        p = {(a - 0.5f) * size, (b - 0.5f) * size, 0};
        n = -kForward;
    });
    return mesh;
}

}  // namespace RoundShapes
