#pragma once

#include <memory>
#include <string>

#include "engine/render/MeshData.h"

/// Triangles ready to draw, shared by every renderer that shows them. They cannot change: a changed shape is a new
/// mesh. The renderer uploads one when it is first drawn and frees it once the last renderer lets go.
class Mesh {
public:
    explicit Mesh(MeshData data, std::string name = {});
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    static std::shared_ptr<const Mesh> Make(MeshData data, std::string name = {}) {
        return std::make_shared<const Mesh>(std::move(data), std::move(name));
    }

    const MeshData& Data() const { return data_; }
    const std::string& Name() const { return name_; }
    /// In the mesh's own space.
    const Bounds& LocalBounds() const { return bounds_; }
    int TriangleCount() const { return data_.TriangleCount(); }

private:
    MeshData data_;
    std::string name_;
    Bounds bounds_;
};

using MeshPtr = std::shared_ptr<const Mesh>;
