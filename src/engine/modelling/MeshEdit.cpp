/*
 * Edits triangle meshes held as parallel vertex arrays: joins, moves, welds, winds and paints
 * them. Normals, colours, uvs and skin are optional; an empty list means the mesh has none, and a
 * filled one needs an entry per vertex. Grid makes a sheet from a callback and winds it with
 * OrientByNormals, so the normals decide which side is the front.
 */
#include "engine/modelling/MeshEdit.h"

#include <unordered_map>

namespace MeshEdit {

namespace {

// Joins one optional list. If just one side has it, the other side's vertices get `fill`; if
// neither has, it stays empty. Without this the list would no longer line up with the positions.
template <class T>
void Extend(std::vector<T>& list, size_t had, size_t adding, const std::vector<T>& from, T fill) {
    if (list.empty() && from.empty()) return;
    list.resize(had, fill);
    if (from.empty()) {
        list.resize(had + adding, fill);
    } else {
        list.insert(list.end(), from.begin(), from.end());
    }
}

}  // namespace

void Append(MeshData& mesh, const MeshData& piece) {
    const size_t had = mesh.positions.size();
    const size_t adding = piece.positions.size();
    Extend(mesh.normals, had, adding, piece.normals, kUp);
    Extend(mesh.colors, had, adding, piece.colors, kWhite);
    Extend(mesh.uvs, had, adding, piece.uvs, Vec2(0));
    Extend(mesh.skin, had, adding, piece.skin, MeshData::Skin{});
    mesh.positions.insert(mesh.positions.end(), piece.positions.begin(), piece.positions.end());
    // The piece's vertices now start at `had`: with 100 there before, its index 2 becomes 102.
    for (uint32_t index : piece.indices) mesh.indices.push_back(index + static_cast<uint32_t>(had));
}

void Transform(MeshData& mesh, const Mat4& matrix) {
    // The inverse transpose keeps normals square to the surface under uneven scale: doubling x
    // turns (1, 1, 0) towards (0.5, 1, 0). The matrix must be invertible.
    const glm::mat3 turn = glm::transpose(glm::inverse(glm::mat3(matrix)));
    for (Vec3& p : mesh.positions) p = Vec3(matrix * Vec4(p, 1));
    for (Vec3& n : mesh.normals) n = Normalized(turn * n);
    // A mirroring matrix turns every triangle inside out; swapping two corners turns it back.
    if (glm::determinant(glm::mat3(matrix)) < 0) {
        for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) std::swap(mesh.indices[i + 1], mesh.indices[i + 2]);
    }
}

// Merges each vertex into a kept one within `tolerance`, or keeps it. Distances are taken to kept
// vertices alone, so merging does not chain: at 0, 0.8 and 1.6 with a tolerance of 1, the second
// joins the first and the third is kept.
void Weld(MeshData& mesh, float tolerance) {
    struct CellHash {
        size_t operator()(const glm::ivec3& c) const {
            return (static_cast<size_t>(c.x) * 73856093u) ^ (static_cast<size_t>(c.y) * 19349663u) ^
                   (static_cast<size_t>(c.z) * 83492791u);
        }
    };
    // Each cell holds the first and last vertex kept in it, and each kept vertex the next one kept in its cell.
    constexpr uint32_t kNone = ~0u;
    std::unordered_map<glm::ivec3, std::pair<uint32_t, uint32_t>, CellHash> cells;
    cells.reserve(mesh.positions.size());
    std::vector<uint32_t> remap(mesh.positions.size());
    std::vector<uint32_t> kept;
    std::vector<uint32_t> nextInCell;
    std::vector<Vec3> normalSums;
    for (uint32_t i = 0; i < mesh.positions.size(); ++i) {
        const Vec3 p = mesh.positions[i];
        // Cells are as wide as the tolerance, so a match lies in this cell or one next to it. The
        // tolerance must be above zero.
        const glm::ivec3 cell = glm::ivec3(glm::floor(p / tolerance));
        int match = -1;
        for (int dz = -1; dz <= 1 && match < 0; ++dz) {
            for (int dy = -1; dy <= 1 && match < 0; ++dy) {
                for (int dx = -1; dx <= 1 && match < 0; ++dx) {
                    const auto found = cells.find(cell + glm::ivec3(dx, dy, dz));
                    if (found == cells.end()) continue;
                    for (uint32_t other = found->second.first; other != kNone; other = nextInCell[other]) {
                        if (glm::distance(mesh.positions[kept[other]], p) <= tolerance) {
                            match = static_cast<int>(other);
                            break;
                        }
                    }
                }
            }
        }
        if (match < 0) {
            match = static_cast<int>(kept.size());
            kept.push_back(i);
            normalSums.push_back(Vec3(0));
            const auto fresh = static_cast<uint32_t>(match);
            nextInCell.push_back(kNone);
            const auto [slot, added] = cells.try_emplace(cell, fresh, fresh);
            if (!added) {
                nextInCell[slot->second.second] = fresh;
                slot->second.second = fresh;
            }
        }
        remap[i] = static_cast<uint32_t>(match);
        if (!mesh.normals.empty()) normalSums[match] += mesh.normals[i];
    }

    MeshData welded;
    for (uint32_t i = 0; i < kept.size(); ++i) {
        welded.positions.push_back(mesh.positions[kept[i]]);
        if (!mesh.normals.empty()) {
            // Opposite normals can cancel out; the kept vertex's own then stands in.
            const Vec3 n = Normalized(normalSums[i]);
            welded.normals.push_back(n == Vec3(0) ? mesh.normals[kept[i]] : n);
        }
        // Unlike normals, these are not averaged: the first vertex met wins.
        if (!mesh.colors.empty()) welded.colors.push_back(mesh.colors[kept[i]]);
        if (!mesh.uvs.empty()) welded.uvs.push_back(mesh.uvs[kept[i]]);
        if (!mesh.skin.empty()) welded.skin.push_back(mesh.skin[kept[i]]);
    }
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const uint32_t a = remap[mesh.indices[t]];
        const uint32_t b = remap[mesh.indices[t + 1]];
        const uint32_t c = remap[mesh.indices[t + 2]];
        // Two corners became one vertex, so the triangle has no area left.
        if (a == b || b == c || c == a) continue;
        welded.indices.insert(welded.indices.end(), {a, b, c});
    }
    welded.blendShapes = std::move(mesh.blendShapes);
    mesh = std::move(welded);
}

void OrientByNormals(MeshData& mesh) {
    if (mesh.normals.empty()) return;
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const uint32_t a = mesh.indices[t];
        const uint32_t b = mesh.indices[t + 1];
        const uint32_t c = mesh.indices[t + 2];
        const Vec3 face = glm::cross(mesh.positions[b] - mesh.positions[a], mesh.positions[c] - mesh.positions[a]);
        // In a left-handed space this cross product points out of a clockwise front.
        if (glm::dot(face, mesh.normals[a] + mesh.normals[b] + mesh.normals[c]) < 0) {
            std::swap(mesh.indices[t + 1], mesh.indices[t + 2]);
        }
    }
}

std::vector<Vec3> FaceNormals(const std::vector<Vec3>& positions, const std::vector<uint32_t>& indices) {
    std::vector<Vec3> normals(positions.size(), Vec3(0));
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
        const Vec3 a = positions[indices[t]];
        // Left unnormalised: its length is twice the triangle's area, so larger faces weigh more
        // in the sum.
        const Vec3 face = glm::cross(positions[indices[t + 1]] - a, positions[indices[t + 2]] - a);
        for (int k = 0; k < 3; ++k) normals[indices[t + k]] += face;
    }
    // A vertex in no triangle stays zero, which BlendShapes::Add tests for.
    for (Vec3& n : normals) n = Normalized(n);
    return normals;
}

MeshData Grid(int rows, int columns, const GridPoint& place) {
    MeshData mesh;
    // Both edges are included, so 2 rows by 18 columns give 57 vertices. Both counts must be at
    // least 1, as the fractions divide by them.
    for (int i = 0; i <= rows; ++i) {
        for (int j = 0; j <= columns; ++j) {
            Vec3 p;
            Vec3 n;
            place(static_cast<float>(i) / rows, static_cast<float>(j) / columns, p, n);
            mesh.positions.push_back(p);
            mesh.normals.push_back(Normalized(n));
        }
    }
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < columns; ++j) {
            const uint32_t k = static_cast<uint32_t>(i * (columns + 1) + j);
            const uint32_t below = k + static_cast<uint32_t>(columns + 1);
            mesh.indices.insert(mesh.indices.end(), {k, k + 1, below, k + 1, below + 1, below});
        }
    }
    // Which way `place` runs decides the winding above, so the normals settle it.
    OrientByNormals(mesh);
    return mesh;
}

void Paint(MeshData& mesh, const std::function<Color(Vec3 position, Color current)>& paint) {
    // A mesh without colours starts white; one with them keeps them for `paint` to read.
    mesh.colors.resize(mesh.positions.size(), kWhite);
    for (size_t i = 0; i < mesh.positions.size(); ++i) mesh.colors[i] = paint(mesh.positions[i], mesh.colors[i]);
}

}  // namespace MeshEdit
