#pragma once

// The collision library stays behind this header: only the physics sources include it.

#include <btBulletDynamicsCommon.h>

#include <optional>

/// Whether two convex shapes touch, margins included, decided by closed forms where they are exact: balls, capsules
/// and boxes as a core (point, segment or box) grown by a radius, which is what the distance solver measures too.
/// Empty where no closed form settles it, so that the caller asks the solver.
std::optional<bool> ConvexShapesTouch(const btCollisionShape& shape1, const btTransform& pose1,
                                      const btCollisionShape& shape2, const btTransform& pose2);
