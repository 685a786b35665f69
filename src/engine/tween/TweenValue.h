#pragma once

#include <cmath>

#include "engine/math/Color.h"
#include "engine/math/Math.h"

/// What a value tween can run: each kind travels as a Vec4.
namespace TweenValue {

inline Vec4 ToVec4(float v) {
    return {v, 0, 0, 0};
}
inline Vec4 ToVec4(int v) {
    return {static_cast<float>(v), 0, 0, 0};
}
inline Vec4 ToVec4(Vec2 v) {
    return {v, 0, 0};
}
inline Vec4 ToVec4(Vec3 v) {
    return {v, 0};
}
inline Vec4 ToVec4(Vec4 v) {
    return v;
}
inline Vec4 ToVec4(Color c) {
    return {c.r, c.g, c.b, c.a};
}
inline Vec4 ToVec4(Quat q) {
    return {q.x, q.y, q.z, q.w};
}

template <class T>
T FromVec4(Vec4 v);
template <>
inline float FromVec4<float>(Vec4 v) {
    return v.x;
}
/// Whole numbers are rounded half away from zero, so a count shows each number it passes.
template <>
inline int FromVec4<int>(Vec4 v) {
    return static_cast<int>(std::lround(v.x));
}
template <>
inline Vec2 FromVec4<Vec2>(Vec4 v) {
    return {v.x, v.y};
}
template <>
inline Vec3 FromVec4<Vec3>(Vec4 v) {
    return {v.x, v.y, v.z};
}
template <>
inline Vec4 FromVec4<Vec4>(Vec4 v) {
    return v;
}
template <>
inline Color FromVec4<Color>(Vec4 v) {
    return {v.x, v.y, v.z, v.w};
}
template <>
inline Quat FromVec4<Quat>(Vec4 v) {
    return Quat(v.w, v.x, v.y, v.z);
}

/// The axes that a value of the kind uses, one bit each.
template <class T>
inline constexpr uint8_t kAxes = 0b1111;
template <>
inline constexpr uint8_t kAxes<float> = 0b1;
template <>
inline constexpr uint8_t kAxes<int> = 0b1;
template <>
inline constexpr uint8_t kAxes<Vec2> = 0b11;
template <>
inline constexpr uint8_t kAxes<Vec3> = 0b111;

}  // namespace TweenValue
