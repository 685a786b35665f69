#pragma once

// The collision library stays behind this header: only the physics sources include it.

#include <btBulletDynamicsCommon.h>

#include <optional>

/// Whether two convex shapes touch, margins included, decided by closed forms where they are exact: balls, capsules
/// and boxes as a core (point, segment or box) grown by a radius, which is what the distance solver measures too.
/// Empty where no closed form settles it, so that the caller asks the solver.
std::optional<bool> ConvexShapesTouch(const btCollisionShape& shape1, const btTransform& pose1,
                                      const btCollisionShape& shape2, const btTransform& pose2);

/// A convex shape as the distance solver sees it: a core without its margin, and the margin round it.
struct ShapeCore {
    enum Kind { kPoint, kSegment, kBox };

    Kind kind = kPoint;
    /// The point, or the segment's ends.
    btVector3 a;
    btVector3 b;
    /// The box's pose and half extents.
    btTransform pose;
    btVector3 half;
    float radius = 0;
};

/// False for a shape that has no closed form here.
bool CoreOf(const btCollisionShape& shape, const btTransform& pose, ShapeCore& core);
/// As `ConvexShapesTouch`, of the two shapes' cores, so that a shape that meets several others is made a core once.
std::optional<bool> CoresTouch(const ShapeCore& core1, const ShapeCore& core2);
