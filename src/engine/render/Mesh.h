#pragma once

#include <memory>
#include <string>

#include "engine/render/MeshData.h"

/// Triangles ready to draw, shared by every renderer that shows them. They cannot change: a changed shape is a new
/// mesh. The renderer uploads one when it is first drawn and frees it once the last renderer lets go.
class Mesh {
public:
    /// Whether the triangles stay in memory once the renderer holds them. A mesh that is only ever drawn lets them
    /// go; one that is bent, blended or read keeps them. A skinned or blended mesh always keeps them.
    enum class Keep { Readable, DrawnOnly };

    explicit Mesh(MeshData data, std::string name = {}, Keep keep = Keep::Readable);
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    static std::shared_ptr<const Mesh> Make(MeshData data, std::string name = {}, Keep keep = Keep::Readable) {
        return std::make_shared<const Mesh>(std::move(data), std::move(name), keep);
    }

    /// Not to be read once a drawn-only mesh has been uploaded: then only its counts and bounds are left.
    const MeshData& Data() const { return data_; }
    const std::string& Name() const { return name_; }
    /// In the mesh's own space.
    const Bounds& LocalBounds() const { return bounds_; }
    int VertexCount() const { return vertexCount_; }
    int TriangleCount() const { return indexCount_ / 3; }
    /// No triangles to draw.
    bool IsEmpty() const { return indexCount_ == 0; }

    /// False once the renderer has taken a drawn-only mesh's triangles.
    bool DataInMemory() const { return indexCount_ == 0 || !data_.indices.empty(); }
    /// For the renderer, once it holds the triangles: a drawn-only mesh lets go of its own.
    void ReleaseData() const;
    /// For the renderer that is going away: the triangles it read back, for the next one to upload. Only the lists
    /// the mesh was made with are taken.
    void RestoreData(MeshData data) const;

private:
    /// Mutable only so that the renderer can release and restore a drawn-only mesh's copy of the triangles; what is
    /// drawn stays the same.
    mutable MeshData data_;
    std::string name_;
    Bounds bounds_;
    Keep keep_;
    int vertexCount_ = 0;
    int indexCount_ = 0;
    bool hasNormals_ = false;
    bool hasColors_ = false;
    bool hasUvs_ = false;
};

using MeshPtr = std::shared_ptr<const Mesh>;
