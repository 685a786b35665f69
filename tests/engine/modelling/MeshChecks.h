#pragma once

#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "engine/render/MeshData.h"

/// Closed: every edge is met once in each direction by the triangles on its two sides, so the triangles of a closed
/// surface all wind the same way.
inline testing::AssertionResult IsClosed(const MeshData& mesh) {
    std::map<std::pair<uint32_t, uint32_t>, int> edges;
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        for (int k = 0; k < 3; ++k) ++edges[{mesh.indices[t + k], mesh.indices[t + (k + 1) % 3]}];
    }
    for (const auto& [edge, count] : edges) {
        const auto back = edges.find({edge.second, edge.first});
        if (count != 1 || back == edges.end() || back->second != 1) {
            return testing::AssertionFailure()
                   << "edge " << edge.first << "-" << edge.second << " is met " << count << " times and back "
                   << (back == edges.end() ? 0 : back->second) << " times";
        }
    }
    return testing::AssertionSuccess();
}

/// The volume the triangles enclose, positive when their fronts face outward (clockwise in a left-handed space).
inline float EnclosedVolume(const MeshData& mesh) {
    double volume = 0;
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const Vec3 a = mesh.positions[mesh.indices[t]];
        const Vec3 b = mesh.positions[mesh.indices[t + 1]];
        const Vec3 c = mesh.positions[mesh.indices[t + 2]];
        volume += glm::dot(a, glm::cross(b, c)) / 6.0;
    }
    return static_cast<float>(volume);
}

/// Share of triangles whose front agrees with their vertex normals.
inline float ShareFacingTheirNormals(const MeshData& mesh) {
    int agree = 0;
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const uint32_t a = mesh.indices[t];
        const uint32_t b = mesh.indices[t + 1];
        const uint32_t c = mesh.indices[t + 2];
        const Vec3 face = glm::cross(mesh.positions[b] - mesh.positions[a], mesh.positions[c] - mesh.positions[a]);
        if (glm::dot(face, mesh.normals[a] + mesh.normals[b] + mesh.normals[c]) > 0) ++agree;
    }
    return static_cast<float>(agree) / static_cast<float>(std::max(mesh.TriangleCount(), 1));
}
