#include "engine/render/Mesh.h"

Mesh::Mesh(MeshData data, std::string name) : data_(std::move(data)), name_(std::move(name)) {
    bounds_ = data_.positions.empty() ? Bounds{} : data_.ComputeBounds();
}
