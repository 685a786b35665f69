#include "content/rooms/Panels.h"

#include "engine/modelling/MeshEdit.h"

namespace Panels {

MeshData Box(Vec3 centre, Vec3 halfSize, float cellSize) {
    const auto cells = [cellSize](float half) { return std::max(1, static_cast<int>(std::ceil(2 * half / cellSize))); };
    MeshData box;
    for (int axis = 0; axis < 3; ++axis) {
        const int u = (axis + 1) % 3;
        const int w = (axis + 2) % 3;
        for (float side : {-1.0f, 1.0f}) {
            Vec3 normal(0);
            normal[axis] = side;
            MeshData face =
                MeshEdit::Grid(cells(halfSize[u]), cells(halfSize[w]), [&](float a, float b, Vec3& p, Vec3& n) {
                    p[axis] = side * halfSize[axis];
                    p[u] = (a * 2 - 1) * halfSize[u];
                    p[w] = (b * 2 - 1) * halfSize[w];
                    p += centre;
                    n = normal;
                });
            MeshEdit::Append(box, face);
        }
    }
    return box;
}

}  // namespace Panels
