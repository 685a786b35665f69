/*
 * Does the arithmetic for moving and turning things: wrapping angles, stepping or easing towards a
 * target, and converting between directions, quaternions, Euler angles and matrices. Nothing is
 * stored here; Damp keeps its state in the caller's velocity, which must be passed back on the
 * next step. RotateTowards measures with AngleBetween and then turns with Slerp.
 */
#include "engine/math/Math.h"

#include <glm/gtx/euler_angles.hpp>

namespace {

template <class T>
T DampValue(T from, T to, T& velocity, float smoothTime, float deltaTime) {
    const float stiffness = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-stiffness * deltaTime);
    const T offset = from - to;
    // Uses the velocity from before this step, so it must come before the update below. A zero
    // delta time gives no push and a decay of 1, returning `from`.
    const T push = (velocity + offset * stiffness) * deltaTime;
    velocity = (velocity - push * stiffness) * decay;
    return to + (offset + push) * decay;
}

}  // namespace

float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float Wrap(float value, float length) {
    const float wrapped = value - std::floor(value / length) * length;
    // Rounding can lift a tiny negative value to `length` itself; that counts as 0.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float AngleDifference(float from, float to) {
    const float turn = Wrap(to - from, 360);
    // From 350 to 10 is 20; from 10 to 350 is 340, read as -20.
    return turn > 180 ? turn - 360 : turn;
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(1.0f, to - from) * maxStep;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = glm::distance(from, to);
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

float Damp(float from, float to, float& velocity, float smoothTime, float deltaTime) {
    return DampValue(from, to, velocity, smoothTime, deltaTime);
}

Vec3 Damp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float deltaTime) {
    return DampValue(from, to, velocity, smoothTime, deltaTime);
}

float AngleBetween(Vec3 a, Vec3 b) {
    // Adding +0 turns a dot product of -0 into +0, so a zero vector gives 0 rather than 180
    // degrees.
    return std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b) + 0.0f) * kRadToDeg;
}

float AngleBetween(Quat a, Quat b) {
    const Quat turn = glm::conjugate(a) * b;
    return 2 * std::atan2(glm::length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * kRadToDeg;
}

Quat FromEuler(Vec3 degrees) {
    const Vec3 radians = degrees * kDegToRad;
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
    Vec3 angles;
    glm::extractEulerAngleYXZ(glm::mat4_cast(rotation), angles.y, angles.x, angles.z);
    for (int axis = 0; axis < 3; ++axis) {
        // Rounding noise just below zero must not read as a full turn.
        const float degrees = angles[axis] * kRadToDeg;
        angles[axis] = std::abs(degrees) < 1e-4f ? 0 : Wrap(degrees, 360);
    }
    return angles;
}

Quat AroundAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3(0) ? Quat() : glm::angleAxis(degrees * kDegToRad, unit);
}

Quat LookAlong(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return {};
    Vec3 x = Normalized(glm::cross(up, z));
    // `up` runs along `z` and gives no sideways axis: take world right with its part along `z`
    // removed, or, when `z` is itself near right, a cross with world up.
    if (x == Vec3(0)) x = Normalized(std::abs(z.x) < 0.9f ? kRight - z * z.x : glm::cross(kUp, z));
    return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = AngleBetween(from, to);
    return angle <= maxDegrees || angle == 0 ? to : Slerp(from, to, maxDegrees / angle);
}

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    const Vec3 size = Size();
    // Absolute columns add up each side's reach along the world axes: a unit cube turned 45
    // degrees about Y comes out about 1.41 wide.
    const Vec3 extent =
        glm::abs(Vec3(matrix[0])) * size.x + glm::abs(Vec3(matrix[1])) * size.y + glm::abs(Vec3(matrix[2])) * size.z;
    return Around(Vec3(matrix * Vec4(Center(), 1)), extent);
}
