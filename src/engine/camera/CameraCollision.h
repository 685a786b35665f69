#pragma once

#include <string>

#include "engine/math/Math.h"
#include "engine/scene/LayerMask.h"

/// Keeps an orbit camera out of walls and floors: a ball swept from the target to where the camera wants to be
/// stops at the first solid collider on the masked layers, and the camera is pulled in front of it at once. Once
/// the way is clear again it eases back out. Triggers, and colliders whose objects carry `ignoreTag`, let it through.
class CameraCollision {
public:
    bool enabled = true;
    LayerMask collideAgainst = LayerMask::All();
    std::string ignoreTag = "IgnoreCameraCollider";
    /// Of the swept ball, in units: room enough that the near plane stays out of the wall.
    float radius = 0.5f;
    /// Seconds for the way back out to close most of the gap.
    float easeOutTime = 0.4f;

    /// Where the camera goes this frame, on the line from `target` to `wanted`. `snap` takes the clear distance at
    /// once, with no easing out.
    Vec3 Resolve(Vec3 target, Vec3 wanted, float seconds, bool snap);

    /// How much nearer the target the camera stands than it wants to, in units: 0 when nothing is in the way.
    float PullIn() const { return pullIn_; }

private:
    /// How far along the line from the target the camera may stand, or `length` when nothing blocks it.
    float ClearDistance(Vec3 target, Vec3 direction, float length) const;

    float pullIn_ = 0;
};
