#include "content/clips/Stride.h"

#include <algorithm>
#include <cmath>

namespace {

float SmoothStep(float t) {
    t = Clamp01(t);
    return t * t * (3 - 2 * t);
}

/// Counter-clockwise in the (z, y) plane: a leg hanging down turns forward.
Vec2 Turned(Vec2 v, float radians) {
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

float AngleOf(Vec2 v) {
    return std::atan2(v.y, v.x);
}

}  // namespace

Vec2 Stride::Foot(float phase) const {
    phase -= std::floor(phase);
    const float reach = Reach();
    if (phase < planted) return {reach / 2 - reach * phase / planted, 0};
    const float s = (phase - planted) / (1 - planted);
    return {-reach / 2 + reach * SmoothStep(s), lift * std::sin(s * kPi)};
}

float Stride::Hips(float phase) const {
    const float step = (phase - std::floor(phase)) * 2;
    const float down = planted * 2;
    if (step < down) return contact - sink * std::sin(step / down * kPi);
    return contact + rise * std::sin((step - down) / (1 - down) * kPi);
}

LegTurns BendLeg(Vec2 thigh, Vec2 shin, Vec2 foot) {
    const float a = glm::length(thigh);
    const float b = glm::length(shin);
    const float reach = std::clamp(glm::length(foot), std::abs(a - b) + 1e-3f, a + b - 1e-3f);
    const auto inside = [&](float d) {
        return std::acos(std::clamp((a * a + b * b - d * d) / (2 * a * b), -1.0f, 1.0f));
    };
    // Bending the knee further closes the angle inside it; the shin then turns back, clockwise.
    const float knee = inside(reach) - inside(glm::length(thigh + shin));
    const Vec2 bent = thigh + Turned(shin, knee);
    const float hip = AngleOf(foot) - AngleOf(bent);
    // Euler turns about X are positive backward.
    return {.thigh = -hip * kRadToDeg, .knee = -knee * kRadToDeg, .foot = (hip + knee) * kRadToDeg};
}

LegTurns StretchLeg(Vec2 leg, Vec2 foot) {
    const float hip = AngleOf(foot) - AngleOf(leg);
    return {
        .thigh = -hip * kRadToDeg, .knee = 0, .foot = hip * kRadToDeg, .stretch = glm::length(foot) / glm::length(leg)};
}
