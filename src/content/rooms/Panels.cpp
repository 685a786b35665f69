/*
 * Makes flat box faces as grids, one at a time for callers that finish each face differently, or
 * all six appended into one mesh.
 */
#include "content/rooms/Panels.h"

#include "engine/modelling/MeshEdit.h"

namespace Panels {

MeshData Face(Vec3 centre, Vec3 halfSize, int axis, float side, float cellSize) {
    // Rounds up so no cell exceeds `cellSize`: a half of 3.25 with cells of 2 gives 4. A flat side
    // still gets one.
    const auto cells = [cellSize](float half) { return std::max(1, static_cast<int>(std::ceil(2 * half / cellSize))); };
    const int u = (axis + 1) % 3;
    const int w = (axis + 2) % 3;
    Vec3 normal(0);
    normal[axis] = side;
    return MeshEdit::Grid(cells(halfSize[u]), cells(halfSize[w]), [&](float a, float b, Vec3& p, Vec3& n) {
        p[axis] = side * halfSize[axis];
        p[u] = (a * 2 - 1) * halfSize[u];
        p[w] = (b * 2 - 1) * halfSize[w];
        p += centre;
        n = normal;
    });
}

MeshData Box(Vec3 centre, Vec3 halfSize, float cellSize) {
    MeshData box;
    for (int axis = 0; axis < 3; ++axis) {
        for (float side : {-1.0f, 1.0f}) MeshEdit::Append(box, Face(centre, halfSize, axis, side, cellSize));
    }
    return box;
}

}  // namespace Panels
