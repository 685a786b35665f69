/*
 * Makes meshes by bending flat grids: each shape gives MeshEdit::Grid a function from (u, v) to a
 * position and a normal, then welds the points that coincide at seams, poles and box edges. The
 * normals also decide which way the triangles face, so they have to point outward. Where rows come
 * from a list, the function rounds u or v times the count back to a whole index. Weld tolerances
 * follow the size of the shape, so that small ones are not merged away.
 */
#include "engine/modelling/Shapes.h"

#include "engine/modelling/MeshEdit.h"

namespace Shapes {

namespace {

/// Where the grid lines of one side of a rounded box lie along one axis: closer together round the edges.
std::vector<float> BoxLines(float half, float radius, int segments) {
    const float flat = half - radius;
    std::vector<float> lines;
    // Tangents of equal angles give equal steps round the edge once RoundedBox pushes the points
    // out. With 2 segments the offsets are 1 and 0.414 times the radius, for 45 and 22.5 degrees;
    // the adjoining side covers the other 45.
    for (int i = segments; i > 0; --i) lines.push_back(-flat - radius * std::tan(i * kPi / 4 / segments));
    // A flat stretch of 3 units gets 3 / 0.7, cut to 4 spans. When the radius takes up the whole
    // half size the stretch is zero, and its lines coincide until welding.
    const int spans = std::clamp(static_cast<int>(flat * 2 / 0.7f), 1, 8);
    for (int i = 0; i <= spans; ++i) lines.push_back(-flat + 2 * flat * i / spans);
    for (int i = 1; i <= segments; ++i) lines.push_back(flat + radius * std::tan(i * kPi / 4 / segments));
    // Exact ends let adjoining sides meet in the same points, free of rounding.
    lines.front() = -half;
    lines.back() = half;
    return lines;
}

}  // namespace

MeshData RoundedBox(Vec3 centre, Vec3 halfSize, float radius, int segments) {
    // The lower limit keeps every point off the inner box, so that its normal has a direction.
    // Half sizes must be no smaller than that limit, as std::clamp needs ordered bounds.
    radius = std::clamp(radius, 1e-3f, std::min(halfSize.x, std::min(halfSize.y, halfSize.z)));
    const Vec3 inner = halfSize - radius;
    MeshData box;
    for (int axis = 0; axis < 3; ++axis) {
        for (float side : {-1.0f, 1.0f}) {
            const int u = (axis + 1) % 3;
            const int w = (axis + 2) % 3;
            const std::vector<float> along = BoxLines(halfSize[u], radius, segments);
            const std::vector<float> across = BoxLines(halfSize[w], radius, segments);
            const int rows = static_cast<int>(along.size()) - 1;
            const int columns = static_cast<int>(across.size()) - 1;
            MeshEdit::Append(box, MeshEdit::Grid(rows, columns, [&](float x, float y, Vec3& p, Vec3& n) {
                                 // A point of the cube is pushed out from the inner box, which rounds the edges and
                                 // corners.
                                 Vec3 q;
                                 q[axis] = side * halfSize[axis];
                                 q[u] = along[static_cast<size_t>(std::lround(x * rows))];
                                 q[w] = across[static_cast<size_t>(std::lround(y * columns))];
                                 // With half sizes 1 and radius 0.25, the edge point (1, 1, 0) has
                                 // its core at (0.75, 0.75, 0) and lands at about (0.93, 0.93, 0),
                                 // while (1, 0, 0) stays where it is.
                                 const Vec3 core = glm::clamp(q, -inner, inner);
                                 n = Normalized(q - core);
                                 p = centre + core + n * radius;
                             }));
        }
    }
    MeshEdit::Weld(box, radius * 1e-3f);
    return box;
}

MeshData Ellipsoid(Vec3 centre, Vec3 radii, int rings) {
    MeshData mesh = MeshEdit::Grid(rings, rings * 2, [&](float u, float v, Vec3& p, Vec3& n) {
        const float polar = u * kPi;
        const float round = v * 2 * kPi;
        const Vec3 d{std::sin(polar) * std::cos(round), std::cos(polar), std::sin(polar) * std::sin(round)};
        p = centre + d * radii;
        // Dividing by the radii leans the normal toward the shorter axes, as an ellipsoid's
        // surface does; `d` itself would be right only for a ball.
        n = d / radii;
    });
    MeshEdit::Weld(mesh, std::min(radii.x, std::min(radii.y, radii.z)) * 1e-3f);
    return mesh;
}

MeshData Lathe(Vec3 base, std::vector<Vec2> profile, int segments, int smoothing) {
    // Each pass replaces a corner by two points, a fifth of the way along the lines beside it, and
    // doubles the count: 4 points become 8, then 16. The end points stay, so a profile that starts
    // on the axis still does. Two points have no corner to cut.
    for (int pass = 0; pass < smoothing && profile.size() > 2; ++pass) {
        std::vector<Vec2> cut{profile.front()};
        for (size_t i = 0; i + 1 < profile.size(); ++i) {
            cut.push_back(glm::mix(profile[i], profile[i + 1], 0.2f));
            cut.push_back(glm::mix(profile[i], profile[i + 1], 0.8f));
        }
        cut.push_back(profile.back());
        profile = std::move(cut);
    }
    const int last = static_cast<int>(profile.size()) - 1;
    // The profile runs up its outside, so its outward normal is its direction turned a quarter outward.
    Vec2 span = profile.back() - profile.front();
    // A profile listed from top to bottom would turn its normals inward; the sign puts them right.
    const float outward = span.y >= 0 ? 1.0f : -1.0f;
    MeshData mesh = MeshEdit::Grid(last, segments, [&](float u, float v, Vec3& p, Vec3& n) {
        const int i = static_cast<int>(std::lround(u * last));
        // The direction runs from the point before to the point after, which shades corners
        // smoothly; the ends use their one neighbour.
        const Vec2 d = Normalized(profile[std::min(i + 1, last)] - profile[std::max(i - 1, 0)]);
        const float round = v * 2 * kPi;
        const Vec3 e{std::cos(round), 0, std::sin(round)};
        p = base + e * profile[i].x + kUp * profile[i].y;
        n = (e * d.y - kUp * d.x) * outward;
    });
    float size = 0;
    for (Vec2 point : profile) size = std::max(size, std::max(std::abs(point.x), std::abs(point.y)));
    MeshEdit::Weld(mesh, std::max(size, 1e-3f) * 1e-4f);
    return mesh;
}

MeshData Tube(const std::function<Vec3(float t)>& curve, const std::function<float(float t)>& radius,
              int lengthSegments, int sides) {
    // Each end gets a few rings that close over it, as half a ball.
    constexpr int kCapRings = 3;
    const int rows = lengthSegments + 2 * kCapRings;
    const auto tangentAt = [&](float t) {
        const float e = 1e-3f;
        // Clamping keeps the samples on the curve, so the ends look one way only. Where the curve
        // stands still, up serves as its direction.
        const Vec3 d = Normalized(curve(std::min(t + e, 1.0f)) - curve(std::max(t - e, 0.0f)));
        return d == Vec3(0) ? kUp : d;
    };

    // Frames carried along the curve, so that the tube does not twist.
    std::vector<Vec3> sideways(lengthSegments + 1);
    std::vector<Vec3> upward(lengthSegments + 1);
    // A slanted start is not parallel to any axis, so straight tubes along an axis get a frame at
    // once.
    Vec3 up = Normalized(Vec3(0.13f, 0.21f, 1));
    for (int i = 0; i <= lengthSegments; ++i) {
        const Vec3 t = tangentAt(static_cast<float>(i) / lengthSegments);
        Vec3 a = Normalized(glm::cross(t, up));
        if (a == Vec3(0)) a = Normalized(glm::cross(t, kRight));
        sideways[i] = a;
        // Each ring takes the previous ring's up, less its part along the new tangent. The order
        // matters: `up` must still be the old one when `a` is made.
        up = upward[i] = glm::cross(a, t);
    }

    MeshData mesh = MeshEdit::Grid(rows, sides, [&](float u, float v, Vec3& p, Vec3& n) {
        const int row = static_cast<int>(std::lround(u * rows));
        // All rings of a cap share the frame, radius and centre of the end they close.
        const int ring = std::clamp(row - kCapRings, 0, lengthSegments);
        const float t = static_cast<float>(ring) / lengthSegments;
        const float r = radius(t);
        const float round = v * 2 * kPi;
        const Vec3 out = sideways[ring] * std::cos(round) + upward[ring] * std::sin(round);
        // In a cap, the ring shrinks toward a point beyond the end.
        const int intoCap = row < kCapRings ? kCapRings - row : std::max(row - kCapRings - lengthSegments, 0);
        // The cap turns from the side to straight ahead in three steps of 30 degrees. Two rings
        // in, at 60, the ring has half the radius and sits 0.87 radii beyond the end; three in, it
        // is a single point, which welding makes one vertex.
        const float angle = static_cast<float>(intoCap) / kCapRings * kPi / 2;
        const Vec3 beyond = (row < kCapRings ? -1.0f : 1.0f) * tangentAt(t);
        n = out * std::cos(angle) + beyond * std::sin(angle);
        p = curve(t) + n * r;
    });
    MeshEdit::Weld(mesh, std::max(radius(0), 1e-3f) * 1e-3f);
    return mesh;
}

}  // namespace Shapes
