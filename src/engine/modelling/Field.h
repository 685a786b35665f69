#pragma once

#include <functional>

#include "engine/math/Math.h"

/// A signed distance: below zero inside a shape, above outside, and close to the true distance near the surface.
/// Shapes are built by combining the functions below inside a lambda.
using Field = std::function<float(Vec3)>;

namespace Sdf {

float Sphere(Vec3 p, Vec3 centre, float radius);
/// Exact on the axes and close elsewhere, which is all the meshing needs.
float Ellipsoid(Vec3 p, Vec3 centre, Vec3 radii);
float Capsule(Vec3 p, Vec3 a, Vec3 b, float radius);
/// A capsule whose radius runs from `radiusA` at `a` to `radiusB` at `b`.
float TaperedCapsule(Vec3 p, Vec3 a, Vec3 b, float radiusA, float radiusB);
/// A box of half extents `halfSize` whose edges are rounded by `radius`.
float RoundedBox(Vec3 p, Vec3 centre, Vec3 halfSize, float radius);

/// A union that fills the crease between the two over about `blend` units.
float SmoothUnion(float a, float b, float blend);
float SmoothIntersect(float a, float b, float blend);
/// `a` with `b` carved out of it.
float SmoothSubtract(float a, float b, float blend);

/// Folds the left half onto the right, for shapes that are the same on both sides.
inline Vec3 MirrorX(Vec3 p) {
    return {std::abs(p.x), p.y, p.z};
}

/// The outward direction at `p`, by central differences `step` apart.
Vec3 Gradient(const Field& field, Vec3 p, float step = 0.01f);

/// Walks from `from` along `direction` until the surface is met; `from` itself when it never is.
Vec3 Hit(const Field& field, Vec3 from, Vec3 direction, int steps = 40);

}  // namespace Sdf
