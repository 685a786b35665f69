/*
 * Samples a field, negative inside the shape, at the points of a grid, puts a vertex in each cell
 * whose corners differ in sign, and joins the four cells round each grid edge that changes sign
 * with two triangles. `Surface` does this work, and `Mesh` and `MeshThinned` build on it. Normals
 * come last and are read from the field at each vertex, so they need no triangles and can follow
 * thinning. Both stages cut the field at the bounds in the same way.
 */
#include "engine/modelling/SurfaceNets.h"

#include <stdexcept>

#include "engine/modelling/Simplify.h"

namespace SurfaceNets {

namespace {

/// Where the shape reaches past its bounds, the box of the bounds cuts it.
Field Cut(const Field& shape, const Bounds& bounds) {
    const Vec3 middle = bounds.Center();
    const Vec3 half = bounds.Size() * 0.5f;
    const Bounds box = bounds;
    // Holds `shape` by reference, so the field returned must not outlive it.
    return [&shape, middle, half, box](Vec3 p) {
        const float inShape = shape(p);
        // Within the bounds the box's distance is at most zero, so it cannot win over a point outside the shape.
        const bool within = glm::all(glm::greaterThanEqual(p, box.min)) && glm::all(glm::lessThanEqual(p, box.max));
        if (inShape >= 0 && within) return inShape;
        // The larger of two distances is their intersection: a point 2 inside the shape but 0.5
        // outside the box gets 0.5 and counts as outside.
        return std::max(inShape, Sdf::RoundedBox(p, middle, half, 0));
    };
}

/// How far, in cells, thinning may move the surface.
constexpr float kThinTolerance = 0.1f;

Vec3 NormalAt(const Field& field, Vec3 p, float cellSize) {
    return Sdf::Gradient(field, p, cellSize * 0.4f);
}

}  // namespace

MeshData Mesh(const Field& shape, const Bounds& bounds, float cellSize) {
    MeshData mesh = Surface(shape, bounds, cellSize);
    AddNormals(mesh, shape, bounds, cellSize);
    return mesh;
}

MeshData MeshThinned(const Field& shape, const Bounds& bounds, float cellSize, float longestEdge) {
    MeshData mesh = Surface(shape, bounds, cellSize);
    // Both limits are given in cells and scaled here: with cells of 0.5 and a longest edge of 3,
    // the tolerance is 0.05 units and edges may reach 1.5. Thinning first means that normals are
    // worked out just for the vertices that are left.
    MeshEdit::Simplify(mesh, kThinTolerance * cellSize, longestEdge * cellSize, MeshEdit::SimplifyMeasure::AreaAverage);
    AddNormals(mesh, shape, bounds, cellSize);
    return mesh;
}

void AddNormals(MeshData& mesh, const Field& shape, const Bounds& bounds, float cellSize) {
    // Cut as in `Surface`, so that vertices on a face where the bounds cut the shape take their
    // normal from the box. Other bounds here would light those faces wrongly.
    const Field field = Cut(shape, bounds);
    mesh.normals.clear();
    mesh.normals.reserve(mesh.positions.size());
    for (const Vec3& p : mesh.positions) mesh.normals.push_back(NormalAt(field, p, cellSize));
}

MeshData Surface(const Field& shape, const Bounds& bounds, float cellSize) {
    // Written as a negation so that NaN is refused too.
    if (!(cellSize > 0)) throw std::invalid_argument("A field is meshed with a cell size above zero");
    const Field field = Cut(shape, bounds);
    // One cell more on every side, outside the bounds and so outside the shape.
    const Vec3 origin = bounds.min - cellSize;
    // These are points, not cells: a size of 2 with cells of 0.5 gives 4 cells, one more on either
    // side makes 6, and 6 cells need 7 points.
    const glm::ivec3 count = glm::ivec3(glm::ceil(bounds.Size() / cellSize)) + 3;
    const auto index = [&](glm::ivec3 c) { return (static_cast<size_t>(c.z) * count.y + c.y) * count.x + c.x; };
    const auto at = [&](glm::ivec3 c) { return origin + Vec3(c) * cellSize; };

    std::vector<float> samples(static_cast<size_t>(count.x) * count.y * count.z);
    glm::ivec3 c;
    for (c.z = 0; c.z < count.z; ++c.z) {
        for (c.y = 0; c.y < count.y; ++c.y) {
            for (c.x = 0; c.x < count.x; ++c.x) {
                samples[index(c)] = field(at(c));
            }
        }
    }

    MeshData mesh;
    // Indexed by a cell's lowest corner, with -1 where the surface does not pass through.
    std::vector<int> vertexOfCell(samples.size(), -1);
    for (c.z = 0; c.z < count.z - 1; ++c.z) {
        for (c.y = 0; c.y < count.y - 1; ++c.y) {
            for (c.x = 0; c.x < count.x - 1; ++c.x) {
                // Most cells lie wholly inside or outside.
                const bool firstInside = samples[index(c)] < 0;
                bool mixed = false;
                for (int corner = 1; corner < 8 && !mixed; ++corner) {
                    // The three bits of `corner` are its steps along x, y and z, so corner 5 is
                    // (1, 0, 1). A sample of exactly zero counts as outside, here and in every
                    // other sign test below.
                    const glm::ivec3 other = c + glm::ivec3(corner & 1, corner >> 1 & 1, corner >> 2 & 1);
                    mixed = (samples[index(other)] < 0) != firstInside;
                }
                if (!mixed) continue;
                Vec3 sum(0);
                int crossings = 0;
                for (int corner = 0; corner < 8; ++corner) {
                    const glm::ivec3 from = c + glm::ivec3(corner & 1, corner >> 1 & 1, corner >> 2 & 1);
                    for (int axis = 0; axis < 3; ++axis) {
                        // Edges start only from corners at the low end of their axis, so each of
                        // the cell's 12 edges is looked at once.
                        if (corner >> axis & 1) continue;
                        glm::ivec3 to = from;
                        ++to[axis];
                        const float a = samples[index(from)];
                        const float b = samples[index(to)];
                        if ((a < 0) == (b < 0)) continue;
                        // The crossing is where a straight line between the samples reaches zero:
                        // -1 and 3 cross a quarter of the way along. The signs differ, so `a - b`
                        // is never zero.
                        sum += glm::mix(Vec3(from), Vec3(to), a / (a - b));
                        ++crossings;
                    }
                }
                if (crossings == 0) continue;
                Vec3 p = origin + sum / static_cast<float>(crossings) * cellSize;
                // Two steps onto the surface sharpen creases that the average rounds off. Stay in the cell.
                const Vec3 low = at(c);
                for (int step = 0; step < 2; ++step) {
                    p = glm::clamp(p - Sdf::Gradient(field, p) * field(p), low, low + cellSize);
                }
                vertexOfCell[index(c)] = static_cast<int>(mesh.positions.size());
                mesh.positions.push_back(p);
            }
        }
    }

    // Starts at 1 because a quad reaches back to the cells one step lower, and stops short of the
    // last points, which have no cell of their own and no next sample.
    for (c.z = 1; c.z < count.z - 1; ++c.z) {
        for (c.y = 1; c.y < count.y - 1; ++c.y) {
            for (c.x = 1; c.x < count.x - 1; ++c.x) {
                for (int axis = 0; axis < 3; ++axis) {
                    glm::ivec3 along(0);
                    glm::ivec3 u(0);
                    glm::ivec3 w(0);
                    along[axis] = 1;
                    // Taking the axes in cyclic order keeps the turn of a, b, d, e the same round
                    // all three, so one test of direction serves them all.
                    u[(axis + 1) % 3] = 1;
                    w[(axis + 2) % 3] = 1;
                    const bool inside = samples[index(c)] < 0;
                    if (inside == (samples[index(c + along)] < 0)) continue;
                    // All four cells share the edge that changes sign, so each was given a vertex
                    // above and no -1 reaches these casts.
                    const auto a = static_cast<uint32_t>(vertexOfCell[index(c)]);
                    const auto b = static_cast<uint32_t>(vertexOfCell[index(c - u)]);
                    const auto d = static_cast<uint32_t>(vertexOfCell[index(c - u - w)]);
                    const auto e = static_cast<uint32_t>(vertexOfCell[index(c - w)]);
                    // Going a, b, d, e turns clockwise seen from `+along`; the front must face the outside.
                    if (inside) {
                        mesh.indices.insert(mesh.indices.end(), {a, b, d, a, d, e});
                    } else {
                        mesh.indices.insert(mesh.indices.end(), {a, d, b, a, e, d});
                    }
                }
            }
        }
    }
    return mesh;
}

}  // namespace SurfaceNets
