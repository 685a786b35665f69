/*
 * Measures signed distances to simple solids, blends them, and reads a field's direction and
 * surface point. Intersect and subtract are both built from SmoothUnion by flipping signs, so the
 * blend width means the same in all three. Gradient and Hit only sample the field they are given.
 */
#include "engine/modelling/Field.h"

namespace Sdf {

float Sphere(Vec3 p, Vec3 centre, float radius) {
    return glm::distance(p, centre) - radius;
}

float Ellipsoid(Vec3 p, Vec3 centre, Vec3 radii) {
    const Vec3 d = p - centre;
    const float k0 = glm::length(d / radii);
    const float k1 = glm::length(d / (radii * radii));
    // For a sphere of radius 2 seen from 3 away, k0 is 1.5 and k1 0.75, giving 1. At the centre
    // both vanish, so the smallest radius stands in.
    return k1 < 1e-6f ? -std::min(radii.x, std::min(radii.y, radii.z)) : k0 * (k0 - 1) / k1;
}

float Capsule(Vec3 p, Vec3 a, Vec3 b, float radius) {
    return TaperedCapsule(p, a, b, radius, radius);
}

float TaperedCapsule(Vec3 p, Vec3 a, Vec3 b, float radiusA, float radiusB) {
    const Vec3 axis = b - a;
    const float lengthSquared = glm::dot(axis, axis);
    const float h = lengthSquared > 0 ? Clamp01(glm::dot(p - a, axis) / lengthSquared) : 0;
    return glm::length(p - a - axis * h) - (radiusA + (radiusB - radiusA) * h);
}

float RoundedBox(Vec3 p, Vec3 centre, Vec3 halfSize, float radius) {
    const Vec3 q = glm::abs(p - centre) - halfSize + radius;
    return glm::length(glm::max(q, 0.0f)) + std::min(std::max(q.x, std::max(q.y, q.z)), 0.0f) - radius;
}

float SmoothUnion(float a, float b, float blend) {
    // `blend` must be above zero. Where a and b are equal the result dips by blend / 4; once they
    // differ by `blend` it is the plain minimum.
    const float h = std::max(blend - std::abs(a - b), 0.0f) / blend;
    return std::min(a, b) - h * h * blend / 4;
}

float SmoothIntersect(float a, float b, float blend) {
    return -SmoothUnion(-a, -b, blend);
}

float SmoothSubtract(float a, float b, float blend) {
    return SmoothIntersect(a, -b, blend);
}

Vec3 Gradient(const Field& field, Vec3 p, float step) {
    const Vec3 dx{step, 0, 0};
    const Vec3 dy{0, step, 0};
    const Vec3 dz{0, 0, step};
    const Vec3 slope{field(p + dx) - field(p - dx), field(p + dy) - field(p - dy), field(p + dz) - field(p - dz)};
    const Vec3 unit = Normalized(slope);
    return unit == Vec3(0) ? kUp : unit;
}

Vec3 Hit(const Field& field, Vec3 from, Vec3 direction, int steps) {
    // Short steps: the fields are only roughly distances away from their surface.
    Vec3 p = from;
    // `direction` should be a unit vector. A step that lands inside reads a negative value and
    // walks back out.
    for (int i = 0; i < steps; ++i) p += direction * (field(p) * 0.8f);
    return std::abs(field(p)) < 0.05f ? p : from;
}

}  // namespace Sdf
