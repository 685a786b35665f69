#pragma once

#include <functional>
#include <string>

#include "engine/math/Math.h"
#include "engine/render/MeshData.h"

/// Shapes a mesh can blend toward, weight 0 to 100.
namespace BlendShapes {

/// Adds the shape that `deform` makes of the mesh, with normals that follow the bent surface.
void Add(MeshData& mesh, std::string name, const std::function<Vec3(Vec3 position)>& deform);

/// The squash a sleeping or felled character sinks into: flattened toward `floor` by `flatten` (0.5 halves the
/// height) and spread sideways by `spread`.
void AddSquash(MeshData& mesh, std::string name, float floor, float flatten, float spread);

}  // namespace BlendShapes
