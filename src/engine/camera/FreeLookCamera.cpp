#include "engine/camera/FreeLookCamera.h"

namespace {

/// A cubic Hermite piece from `from` to `to` over s in [0, 1], with the tangents given per piece.
float Hermite(float from, float fromTangent, float to, float toTangent, float s) {
    const float s2 = s * s;
    const float s3 = s2 * s;
    return (2 * s3 - 3 * s2 + 1) * from + (s3 - 2 * s2 + s) * fromTangent + (-2 * s3 + 3 * s2) * to +
           (s3 - s2) * toTangent;
}

/// Along the curve through bottom (0), middle (0.5) and top (1).
float AlongRigs(float bottom, float middle, float top, float curvature, float vertical) {
    // At the middle rig the tangent leans from the chord toward the line from bottom to top; at the ends it is the
    // chord, so with no curvature the pieces are straight.
    const float lower = middle - bottom;
    const float upper = top - middle;
    const float throughMiddle = (top - bottom) / 2;
    if (vertical <= 0.5f) {
        return Hermite(bottom, lower, middle, Lerp(lower, throughMiddle, curvature), vertical * 2);
    }
    return Hermite(middle, Lerp(upper, throughMiddle, curvature), top, upper, vertical * 2 - 1);
}

}  // namespace

OrbitRig FreeLookCamera::RigAt(float vertical) const {
    const float t = Clamp01(vertical);
    const OrbitRig& top = orbits[kTopRig];
    const OrbitRig& middle = orbits[kMiddleRig];
    const OrbitRig& bottom = orbits[kBottomRig];
    return {AlongRigs(bottom.height, middle.height, top.height, splineCurvature, t),
            AlongRigs(bottom.radius, middle.radius, top.radius, splineCurvature, t)};
}

Vec3 FreeLookCamera::OrbitOffset() const {
    const OrbitRig rig = RigAt(yAxis.value);
    return AroundAxis(xAxis.value, kUp) * Vec3(0, rig.height, -rig.radius);
}

CameraPose FreeLookCamera::ComputePose(float seconds, bool snap) {
    xAxis.Step(seconds);
    yAxis.Step(seconds);
    if (!follow) return VirtualCamera::ComputePose(seconds, snap);

    const Vec3 target = follow->Position();
    if (snap || followDamping <= 0) {
        lag_ = Vec3(0);
    } else {
        // The exact answer for a target that moved at an even speed through the frame: a steady target speed gives
        // a steady trail whatever the frame times, which is what keeps the view from shaking.
        const Vec3 moved = target - lastTarget_;
        const float keep = std::exp(-seconds / followDamping);
        const float carried = seconds > 0 ? followDamping / seconds * (1 - keep) : 1;
        lag_ = lag_ * keep + moved * carried;
        if (SqrLength(lag_) > maxLag * maxLag) lag_ = Normalized(lag_) * maxLag;
    }
    lastTarget_ = target;

    const Vec3 aim = lookAt ? lookAt->Position() : target;
    const Vec3 wanted = target - lag_ + OrbitOffset();
    collision.followed = follow;
    Vec3 from = aim;
    if (body) from = {body->Position().x, aim.y, body->Position().z};
    const Vec3 position = collision.Resolve(from, wanted, seconds, snap);
    // Pulled right onto the target, it keeps facing the way the orbit would have it face.
    const Vec3 view = aim - position;
    const Quat rotation = LookAlong(SqrLength(view) > 1e-6f ? view : aim - wanted);

    // The object stands where the view does, for whatever reads its transform.
    Object().SetPosition(position);
    Object().SetRotation(rotation);
    return {position, rotation, fieldOfView};
}
