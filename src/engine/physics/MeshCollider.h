#pragma once

#include <memory>

#include "engine/physics/Collider.h"
#include "engine/render/MeshData.h"

/// The triangles of a mesh, for things that stay put: floors, walls, stairs. Assign a new mesh to change it; edits
/// to the one it holds are not seen.
class MeshCollider : public Collider {
public:
    ColliderField<std::shared_ptr<const MeshData>> mesh;

    ColliderShape Shape() const override { return {.kind = ColliderShape::Kind::Mesh, .mesh = mesh.Get().get()}; }
};
