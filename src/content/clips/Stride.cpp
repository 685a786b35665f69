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

LegReach ReachLeg(Vec3 leg, Vec3 foot) {
    // The stretch is along the bone's own y, which leaves the leg's small x and z as they are: first the stretch
    // that makes the leg as long as the way to the foot.
    const float across = leg.x * leg.x + leg.z * leg.z;
    const float stretch = std::sqrt(std::max(glm::dot(foot, foot) - across, 1e-6f)) / std::abs(leg.y);
    const Vec3 along(leg.x, leg.y * stretch, leg.z);
    // A turn about X keeps the leg's x: first a turn about Z brings x to the foot's, then one about X swings the leg
    // round to it. About Z the x of a turned leg is r cos(turn - lean), where lean is where (x, -y) points.
    const float r = glm::length(Vec2(along.x, along.y));
    const float lean = std::atan2(-along.y, along.x);
    const float aside = lean - std::acos(std::clamp(foot.x / r, -1.0f, 1.0f));
    const Vec3 turned(along.x * std::cos(aside) - along.y * std::sin(aside),
                      along.x * std::sin(aside) + along.y * std::cos(aside), along.z);
    const float swing = std::atan2(foot.z, foot.y) - std::atan2(turned.z, turned.y);
    return {.thigh = Vec3(swing, 0, aside) * kRadToDeg, .foot = -Vec3(swing, 0, aside) * kRadToDeg, .stretch = stretch};
}
