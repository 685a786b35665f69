/*
 * Records a mesh's bounds, counts and which lists it had at construction, so that these outlast
 * the triangles, which a drawn-only mesh drops on release and takes back on restore.
 */
#include "engine/render/Mesh.h"

Mesh::Mesh(MeshData data, std::string name, Keep keep) : data_(std::move(data)), name_(std::move(name)), keep_(keep) {
    bounds_ = data_.positions.empty() ? Bounds{} : data_.ComputeBounds();
    vertexCount_ = data_.VertexCount();
    indexCount_ = static_cast<int>(data_.indices.size());
    hasNormals_ = !data_.normals.empty();
    hasColors_ = !data_.colors.empty();
    hasUvs_ = !data_.uvs.empty();
    // Bent and blended meshes are read every frame they are drawn.
    if (!data_.skin.empty() || !data_.blendShapes.empty()) keep_ = Keep::Readable;
}

void Mesh::ReleaseData() const {
    if (keep_ == Keep::DrawnOnly) data_ = MeshData();
}

void Mesh::RestoreData(MeshData data) const {
    // Data whose counts differ is refused, and a mesh that still holds its triangles, or never had
    // indices, keeps what it has.
    if (DataInMemory() || data.VertexCount() != vertexCount_ || static_cast<int>(data.indices.size()) != indexCount_) {
        return;
    }
    if (!hasNormals_) std::vector<Vec3>().swap(data.normals);
    if (!hasColors_) std::vector<Color>().swap(data.colors);
    if (!hasUvs_) std::vector<Vec2>().swap(data.uvs);
    data_ = std::move(data);
}
