#pragma once

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>

// Space is left-handed: X right, Y up, Z forward. Angles are degrees unless a name says otherwise.
// Vectors start as zero, rotations and matrices as the identity.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2Int = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Vec3 kGravity{0, -9.81f, 0};

/// The same bits: 0 and -0 differ, as a cast along -0 need not meet what one along +0 meets. For caches whose
/// answers must come out exactly as worked out afresh.
inline bool SameBits(float a, float b) {
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

inline bool SameBits(const Vec3& a, const Vec3& b) {
    return SameBits(a.x, b.x) && SameBits(a.y, b.y) && SameBits(a.z, b.z);
}

template <glm::length_t N, glm::qualifier Q>
bool SameBits(const glm::vec<N, float, Q>& a, const glm::vec<N, float, Q>& b) {
    for (glm::length_t i = 0; i < N; ++i) {
        if (!SameBits(a[i], b[i])) return false;
    }
    return true;
}

inline bool SameBits(const Quat& a, const Quat& b) {
    return SameBits(a.x, b.x) && SameBits(a.y, b.y) && SameBits(a.z, b.z) && SameBits(a.w, b.w);
}

template <glm::length_t C, glm::length_t R, glm::qualifier Q>
bool SameBits(const glm::mat<C, R, float, Q>& a, const glm::mat<C, R, float, Q>& b) {
    for (glm::length_t c = 0; c < C; ++c) {
        if (!SameBits(a[c], b[c])) return false;
    }
    return true;
}

inline float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// `t` is clamped to [0, 1].
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}

/// Where `value` lies between the two, clamped to [0, 1]; 0 when they are equal.
float InverseLerp(float from, float to, float value);
/// Wraps into [0, length).
float Wrap(float value, float length);
/// The shortest turn between two angles, in (-180, 180].
float AngleDifference(float from, float to);

float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);

/// A critically damped spring that gets there in about `smoothTime` seconds.
float Damp(float from, float to, float& velocity, float smoothTime, float deltaTime);
Vec3 Damp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float deltaTime);

template <class Vector>
float SqrLength(const Vector& v) {
    return glm::dot(v, v);
}

/// The zero vector for one too short to have a direction.
template <class Vector>
Vector Normalized(const Vector& v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : Vector(0);
}

template <class Vector>
Vector ClampLength(const Vector& v, float maxLength) {
    return SqrLength(v) > maxLength * maxLength ? Normalized(v) * maxLength : v;
}

/// The vector with its height taken away.
inline Vec3 Flat(Vec3 v) {
    return {v.x, 0, v.z};
}

float AngleBetween(Vec3 a, Vec3 b);
float AngleBetween(Quat a, Quat b);

/// Applied Z, then X, then Y.
Quat FromEuler(Vec3 degrees);
inline Quat FromEuler(float x, float y, float z) {
    return FromEuler({x, y, z});
}
/// Each angle in [0, 360).
Vec3 ToEuler(Quat rotation);
Quat AroundAxis(float degrees, Vec3 axis);
/// Turns +Z into `forward`. Safe for a zero direction (no turn) and for one parallel to `up`.
Quat LookAlong(Vec3 forward, Vec3 up = kUp);
/// By the shorter way; `t` is clamped to [0, 1].
Quat Slerp(Quat from, Quat to, float t);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale);

/// A rectangle along the axes: a corner and a size.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool Contains(Vec2 point) const {
        return point.x >= x && point.y >= y && point.x <= x + width && point.y <= y + height;
    }
    bool operator==(const Rect&) const = default;
};

inline bool SameBits(const Rect& a, const Rect& b) {
    return SameBits(a.x, b.x) && SameBits(a.y, b.y) && SameBits(a.width, b.width) && SameBits(a.height, b.height);
}

struct Ray {
    Vec3 origin;
    Vec3 direction = kForward;

    Vec3 At(float distance) const { return origin + direction * distance; }
};

/// A box along the world's axes.
struct Bounds {
    Vec3 min;
    Vec3 max;

    static Bounds Around(Vec3 center, Vec3 size) { return {center - size * 0.5f, center + size * 0.5f}; }
    /// Holds nothing, and becomes whatever is first included.
    static Bounds Empty() { return {Vec3(kInfinity), Vec3(-kInfinity)}; }

    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    Vec3 ClosestPoint(Vec3 point) const { return glm::clamp(point, min, max); }
    bool Contains(Vec3 point) const { return ClosestPoint(point) == point; }

    bool Overlaps(const Bounds& other) const {
        return min.x <= other.max.x && max.x >= other.min.x && min.z <= other.max.z && max.z >= other.min.z &&
               min.y <= other.max.y && max.y >= other.min.y;
    }

    void Include(Vec3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }

    /// The box around this one once it is moved by the matrix.
    Bounds Transformed(const Mat4& matrix) const;
};
