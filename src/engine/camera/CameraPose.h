#pragma once

#include "engine/math/Math.h"

/// Where a view stands, where it looks and how wide it sees: what a virtual camera works out and a brain shows.
struct CameraPose {
    Vec3 position;
    Quat rotation;
    /// Vertical, in degrees.
    float fieldOfView = 60;

    /// `weight` 0 is `from`, 1 is `to`; the turn takes the shorter way.
    static CameraPose Mix(const CameraPose& from, const CameraPose& to, float weight) {
        return {Lerp(from.position, to.position, weight), Slerp(from.rotation, to.rotation, weight),
                Lerp(from.fieldOfView, to.fieldOfView, weight)};
    }
};
