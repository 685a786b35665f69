#pragma once

#include "engine/math/Math.h"
#include "engine/render/MeshData.h"

/// Flat boxes for walls and floors: each face a grid of cells about `cellSize` across, so that light worked out
/// per vertex and baked shade have points to sit on. Edges stay sharp: faces share positions, not vertices.
namespace Panels {

MeshData Box(Vec3 centre, Vec3 halfSize, float cellSize);
/// One face of that box: the one facing along `axis` (0, 1 or 2), toward + for `side` 1 and - for -1.
MeshData Face(Vec3 centre, Vec3 halfSize, int axis, float side, float cellSize);

}  // namespace Panels
