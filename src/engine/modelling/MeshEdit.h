#pragma once

#include <functional>

#include "engine/math/Math.h"
#include "engine/render/MeshData.h"

/// Small operations on meshes that the shapes and models share.
namespace MeshEdit {

/// Adds `piece` to `mesh`. Per-vertex lists that only one of them has are filled with their defaults.
void Append(MeshData& mesh, const MeshData& piece);

/// Moves positions and turns normals; a mirroring matrix also reverses the winding, so fronts stay fronts.
void Transform(MeshData& mesh, const Mat4& matrix);

/// Makes vertices closer than `tolerance` one, averaging their normals, and drops the triangles that collapse.
/// This closes the seams and poles of shapes made from grids.
void Weld(MeshData& mesh, float tolerance = 1e-4f);

/// Turns every triangle so that its front faces the way its vertex normals point.
void OrientByNormals(MeshData& mesh);

/// Vertex normals from the triangles around each vertex, weighted by their area.
std::vector<Vec3> FaceNormals(const std::vector<Vec3>& positions, const std::vector<uint32_t>& indices);

/// A grid of `rows` by `columns` quads whose points `place` gives from (u, v) in [0, 1]: the way lathes, tubes and
/// wrapped discs are made. Triangles face the way the normals point.
using GridPoint = std::function<void(float u, float v, Vec3& position, Vec3& normal)>;
MeshData Grid(int rows, int columns, const GridPoint& place);

/// Colours every vertex, where a mesh has none yet.
void Paint(MeshData& mesh, const std::function<Color(Vec3 position, Color current)>& paint);

}  // namespace MeshEdit
