#pragma once

#include "engine/math/Math.h"
#include "engine/modelling/Field.h"
#include "engine/render/MeshData.h"

/// Turns a field into triangles: one vertex in every grid cell that the surface crosses, pulled onto the surface,
/// and one quad across every grid edge that it crosses. Positions and normals only.
namespace SurfaceNets {

/// Meshes the part of the field inside `bounds`, sampled every `cellSize` units. The result is always closed: where
/// the shape reaches past the bounds it is cut off there. Front faces point outward.
MeshData Mesh(const Field& field, const Bounds& bounds, float cellSize);

/// `Mesh` without the normals, for a mesh that is thinned before it is lit: `AddNormals` gives them to the vertices
/// that are left, with the same arguments.
MeshData Surface(const Field& field, const Bounds& bounds, float cellSize);
void AddNormals(MeshData& mesh, const Field& field, const Bounds& bounds, float cellSize);

/// `Mesh` with far fewer triangles where the shape is flat: simplified to within a tenth of a cell or so, with no
/// edge longer than `longestEdge` cells. What models and props are made of.
MeshData MeshThinned(const Field& field, const Bounds& bounds, float cellSize, float longestEdge = 3);

}  // namespace SurfaceNets
