/*
 * Lays marks on a field's front by casting each point along -Z onto the surface. Disc builds a
 * polar grid, casts it, lifts it and welds it; Stroke casts a curve and runs a tube along it.
 */
#include "engine/modelling/Decal.h"

#include "engine/modelling/MeshEdit.h"
#include "engine/modelling/Shapes.h"

namespace Decal {

namespace {

// Far enough in front of any head or body that the walk starts outside it.
constexpr float kViewDistance = 3;

}  // namespace

Vec3 OnFront(const Field& surface, Vec2 point) {
    return Sdf::Hit(surface, {point.x, point.y, kViewDistance}, -kForward);
}

MeshData Disc(const Field& surface, Vec2 centre, Vec2 radii, float lift, const Warp& warp, int rings, int segments) {
    MeshData disc = MeshEdit::Grid(rings, segments, [&](float u, float v, Vec3& p, Vec3& n) {
        Vec2 d = Vec2(std::cos(v * 2 * kPi), std::sin(v * 2 * kPi)) * u;
        if (warp) d = warp(d);
        p = OnFront(surface, centre + d * radii);
        // Taken before the lift, while the point is still on the surface.
        n = Sdf::Gradient(surface, p);
        p.z += lift;
    });
    // Joins the first ring, which is all one point, and the seam where the angle comes back round.
    MeshEdit::Weld(disc, std::min(radii.x, radii.y) * 1e-3f);
    return disc;
}

MeshData Stroke(const Field& surface, Vec2 from, Vec2 middle, Vec2 to, float radius, float lift) {
    return Shapes::Tube(
        [&](float t) {
            const Vec2 q = glm::mix(glm::mix(from, middle, t), glm::mix(middle, to, t), t);
            return OnFront(surface, q) + kForward * lift;
        },
        Shapes::Stroke(radius), 8, 5);
}

}  // namespace Decal
