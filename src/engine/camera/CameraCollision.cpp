#include "engine/camera/CameraCollision.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

Vec3 CameraCollision::Resolve(Vec3 target, Vec3 wanted, float seconds, bool snap) {
    const float length = glm::distance(target, wanted);
    const Vec3 direction = Normalized(wanted - target);
    if (!enabled || direction == Vec3(0)) {
        pullIn_ = 0;
        return wanted;
    }

    // Kept as the shortfall rather than as a distance, so that with nothing in the way the easing has no say in
    // where the camera stands and cannot lag behind the orbit.
    const float blocked = length - ClearDistance(target, direction, length);
    if (snap || blocked >= pullIn_ || easeOutTime <= 0) {
        pullIn_ = blocked;
    } else {
        pullIn_ = blocked + (pullIn_ - blocked) * std::exp(-seconds / easeOutTime);
    }
    return target + direction * std::max(length - pullIn_, 0.0f);
}

float CameraCollision::ClearDistance(Vec3 target, Vec3 direction, float length) const {
    // Nearest first; the ball starts at the target, so what the target stands inside is not hit.
    for (const RaycastHit& hit :
         Physics::SphereCastAll({target, direction}, radius, length, collideAgainst, QueryTriggers::Ignore)) {
        if (hit.collider && hit.collider->Object().Tag() != ignoreTag) return std::min(hit.distance, length);
    }
    return length;
}
