/*
 * Records a deformed copy of a mesh as a blend shape of per-vertex offsets. Add bends every
 * position, measures how the face normals turn and turns the mesh's normals alike; AddSquash is
 * Add with a fixed formula. The mesh's own vertices stay as they are.
 */
#include "engine/modelling/BlendShapes.h"

#include <glm/gtx/quaternion.hpp>

#include "engine/modelling/MeshEdit.h"

namespace BlendShapes {

void Add(MeshData& mesh, std::string name, const std::function<Vec3(Vec3 position)>& deform) {
    MeshData::BlendShape shape;
    shape.name = std::move(name);
    std::vector<Vec3> bent(mesh.positions.size());
    for (size_t i = 0; i < bent.size(); ++i) bent[i] = deform(mesh.positions[i]);

    // The normals turn as the faces around them do; comparing face normals keeps smooth shading smooth.
    const std::vector<Vec3> before = MeshEdit::FaceNormals(mesh.positions, mesh.indices);
    const std::vector<Vec3> after = MeshEdit::FaceNormals(bent, mesh.indices);
    for (size_t i = 0; i < bent.size(); ++i) {
        shape.positionDeltas.push_back(bent[i] - mesh.positions[i]);
        Vec3 normal = mesh.normals.empty() ? before[i] : mesh.normals[i];
        // A vertex without a face direction before or after has no turn to measure, so its normal
        // delta is zero.
        if (before[i] != Vec3(0) && after[i] != Vec3(0)) {
            const Quat turn = glm::rotation(before[i], after[i]);
            normal = turn * normal;
        }
        const Vec3 original = mesh.normals.empty() ? before[i] : mesh.normals[i];
        shape.normalDeltas.push_back(normal - original);
    }
    mesh.blendShapes.push_back(std::move(shape));
}

void AddSquash(MeshData& mesh, std::string name, float floor, float flatten, float spread) {
    // With a floor of 1 and a flatten of 0.5, a height of 3 becomes 2.
    Add(mesh, std::move(name),
        [=](Vec3 p) { return Vec3(p.x * (1 + spread), floor + (p.y - floor) * (1 - flatten), p.z * (1 + spread)); });
}

}  // namespace BlendShapes
