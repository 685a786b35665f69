#include "engine/physics/ShapeContact.h"

#include <algorithm>
#include <cmath>

namespace {

using Core = ShapeCore;

btScalar PointSegmentDistance2(const btVector3& p, const btVector3& a, const btVector3& b) {
    const btVector3 ab = b - a;
    const btScalar length2 = ab.length2();
    const btScalar t = length2 > 0 ? std::clamp((p - a).dot(ab) / length2, btScalar(0), btScalar(1)) : 0;
    return (a + ab * t - p).length2();
}

/// The closest points of two segments, by the usual clamped solution of the two parameters.
btScalar SegmentSegmentDistance2(const btVector3& p1, const btVector3& q1, const btVector3& p2, const btVector3& q2) {
    const btVector3 d1 = q1 - p1;
    const btVector3 d2 = q2 - p2;
    const btVector3 r = p1 - p2;
    const btScalar a = d1.length2();
    const btScalar e = d2.length2();
    const btScalar f = d2.dot(r);
    btScalar s = 0;
    btScalar t = 0;
    if (a <= SIMD_EPSILON && e <= SIMD_EPSILON) return r.length2();
    if (a <= SIMD_EPSILON) {
        t = std::clamp(f / e, btScalar(0), btScalar(1));
    } else {
        const btScalar c = d1.dot(r);
        if (e <= SIMD_EPSILON) {
            s = std::clamp(-c / a, btScalar(0), btScalar(1));
        } else {
            const btScalar b = d1.dot(d2);
            const btScalar denominator = a * e - b * b;
            s = denominator > 0 ? std::clamp((b * f - c * e) / denominator, btScalar(0), btScalar(1)) : 0;
            t = (b * s + f) / e;
            if (t < 0) {
                t = 0;
                s = std::clamp(-c / a, btScalar(0), btScalar(1));
            } else if (t > 1) {
                t = 1;
                s = std::clamp((b - c) / a, btScalar(0), btScalar(1));
            }
        }
    }
    return (p1 + d1 * s - (p2 + d2 * t)).length2();
}

btScalar PointBoxDistance2(const btVector3& p, const Core& box) {
    const btVector3 local = box.pose.invXform(p);
    btVector3 outside;
    for (int i = 0; i < 3; ++i) outside[i] = local[i] - std::clamp(local[i], -box.half[i], box.half[i]);
    return outside.length2();
}

/// Whether a segment in the box's own space crosses the box of half extents `half` about its origin.
bool SegmentCrossesBox(const btVector3& from, const btVector3& to, const btVector3& half) {
    btScalar enter = 0;
    btScalar leave = 1;
    const btVector3 way = to - from;
    for (int i = 0; i < 3; ++i) {
        if (std::abs(way[i]) <= SIMD_EPSILON) {
            if (from[i] < -half[i] || from[i] > half[i]) return false;
            continue;
        }
        btScalar t1 = (-half[i] - from[i]) / way[i];
        btScalar t2 = (half[i] - from[i]) / way[i];
        if (t1 > t2) std::swap(t1, t2);
        enter = std::max(enter, t1);
        leave = std::min(leave, t2);
        if (enter > leave) return false;
    }
    return true;
}

/// How far from the reach a distance must lie for the distance solver, whose answers are good to a ten-thousandth of
/// the distance, to agree on it, in units.
constexpr btScalar kSolverBand = 1e-3f;

/// The squared distance between a segment in the box's own space and the box of half extents `half` about its origin.
/// Between the points where the segment crosses the faces' planes, each axis lies within the box's slab or beyond one
/// face throughout, so that the squared distance is one quadratic there, whose least value is found in closed form.
btScalar SegmentBoxDistance2(const btVector3& from, const btVector3& to, const btVector3& half) {
    const btVector3 way = to - from;
    btScalar cuts[8] = {0, 1};
    int count = 2;
    for (int i = 0; i < 3; ++i) {
        if (way[i] == 0) continue;
        for (const btScalar plane : {-half[i], half[i]}) {
            const btScalar t = (plane - from[i]) / way[i];
            if (t > 0 && t < 1) cuts[count++] = t;
        }
    }
    std::sort(cuts, cuts + count);
    const auto distance2 = [&](btScalar t) {
        btScalar sum = 0;
        for (int i = 0; i < 3; ++i) {
            const btScalar p = from[i] + way[i] * t;
            const btScalar beyond = p - std::clamp(p, -half[i], half[i]);
            sum += beyond * beyond;
        }
        return sum;
    };
    btScalar least = std::min(distance2(0), distance2(1));
    for (int k = 0; k + 1 < count; ++k) {
        const btScalar middle = (cuts[k] + cuts[k + 1]) / 2;
        // The piece's quadratic a t^2 + b t + c, of the axes beyond a face.
        btScalar a = 0;
        btScalar b = 0;
        for (int i = 0; i < 3; ++i) {
            const btScalar p = from[i] + way[i] * middle;
            if (p <= half[i] && p >= -half[i]) continue;
            const btScalar face = p > half[i] ? half[i] : -half[i];
            a += way[i] * way[i];
            b += 2 * way[i] * (from[i] - face);
        }
        if (a <= 0) continue;
        least = std::min(least, distance2(std::clamp(-b / (2 * a), cuts[k], cuts[k + 1])));
    }
    return least;
}

/// Two boxes' poses in the first one's space, for the fifteen separating axes.
struct BoxPair {
    BoxPair(const btTransform& pose1, const btTransform& pose2)
        : rotation(pose1.getBasis().transposeTimes(pose2.getBasis())),
          magnitude(rotation.absolute()),
          t((pose2.getOrigin() - pose1.getOrigin()) * pose1.getBasis()) {}

    /// Whether boxes of these half extents overlap. `slack` widens both, so that near-parallel edges, whose cross
    /// products are all rounding, cannot part boxes that meet.
    bool Overlap(const btVector3& half1, const btVector3& half2, btScalar slack) const {
        const auto m = [&](int i, int j) { return magnitude[i][j] + slack; };
        for (int i = 0; i < 3; ++i) {
            const btScalar reach2 = half2[0] * m(i, 0) + half2[1] * m(i, 1) + half2[2] * m(i, 2);
            if (std::abs(t[i]) > half1[i] + reach2) return false;
        }
        for (int j = 0; j < 3; ++j) {
            const btScalar reach1 = half1[0] * m(0, j) + half1[1] * m(1, j) + half1[2] * m(2, j);
            const btScalar along = t[0] * rotation[0][j] + t[1] * rotation[1][j] + t[2] * rotation[2][j];
            if (std::abs(along) > reach1 + half2[j]) return false;
        }
        for (int i = 0; i < 3; ++i) {
            const int i1 = (i + 1) % 3;
            const int i2 = (i + 2) % 3;
            for (int j = 0; j < 3; ++j) {
                const int j1 = (j + 1) % 3;
                const int j2 = (j + 2) % 3;
                const btScalar reach1 = half1[i1] * m(i2, j) + half1[i2] * m(i1, j);
                const btScalar reach2 = half2[j1] * m(i, j2) + half2[j2] * m(i, j1);
                const btScalar along = t[i2] * rotation[i1][j] - t[i1] * rotation[i2][j];
                if (std::abs(along) > reach1 + reach2) return false;
            }
        }
        return true;
    }

    /// The second box's axes in the first's space, and their sizes.
    btMatrix3x3 rotation;
    btMatrix3x3 magnitude;
    /// The second box's centre in the first's space.
    btVector3 t;
};

std::optional<bool> OrderedCoresTouch(const Core& first, const Core& second) {
    const btScalar reach = first.radius + second.radius;
    const btScalar reach2 = reach * reach;
    if (second.kind == Core::kPoint) {
        // first is a point too.
        return (first.a - second.a).length2() <= reach2;
    }
    if (second.kind == Core::kSegment) {
        if (first.kind == Core::kPoint) return PointSegmentDistance2(first.a, second.a, second.b) <= reach2;
        return SegmentSegmentDistance2(first.a, first.b, second.a, second.b) <= reach2;
    }
    if (first.kind == Core::kPoint) return PointBoxDistance2(first.a, second) <= reach2;
    if (first.kind == Core::kSegment) {
        // The capsule lies within its segment grown by a cube, and the rounded box within its box grown by its
        // margin: clear of that, they are apart. A segment through the core box touches it.
        const btVector3 from = second.pose.invXform(first.a);
        const btVector3 to = second.pose.invXform(first.b);
        if (!SegmentCrossesBox(from, to, second.half + btVector3(reach, reach, reach))) return false;
        if (SegmentCrossesBox(from, to, second.half)) return true;
        // Clear of a band about the reach wider than the solver's own error, the exact distance settles it as the
        // solver would.
        const btScalar distance = std::sqrt(SegmentBoxDistance2(from, to, second.half));
        if (distance < reach - kSolverBand) return true;
        if (distance > reach + kSolverBand) return false;
        return std::nullopt;
    }
    // A rounded box lies within the box grown by its margin, and holds its core.
    const BoxPair pair(first.pose, second.pose);
    // A box whose centre lies inside the other's core, as a sensor's round the things it watches, meets it.
    if (std::abs(pair.t[0]) < first.half[0] && std::abs(pair.t[1]) < first.half[1] &&
        std::abs(pair.t[2]) < first.half[2]) {
        return true;
    }
    bool secondHoldsFirst = true;
    for (int j = 0; j < 3 && secondHoldsFirst; ++j) {
        const btScalar along =
            pair.t[0] * pair.rotation[0][j] + pair.t[1] * pair.rotation[1][j] + pair.t[2] * pair.rotation[2][j];
        secondHoldsFirst = std::abs(along) < second.half[j];
    }
    if (secondHoldsFirst) return true;
    const btVector3 grown1 = first.half + btVector3(first.radius, first.radius, first.radius);
    const btVector3 grown2 = second.half + btVector3(second.radius, second.radius, second.radius);
    if (!pair.Overlap(grown1, grown2, btScalar(1e-5))) return false;
    if (pair.Overlap(first.half, second.half, 0)) return true;
    return std::nullopt;
}

}  // namespace

bool CoreOf(const btCollisionShape& shape, const btTransform& pose, Core& core) {
    core.radius = static_cast<float>(shape.getMargin());
    switch (shape.getShapeType()) {
        case SPHERE_SHAPE_PROXYTYPE:
            core.kind = Core::kPoint;
            core.a = pose.getOrigin();
            return true;
        case CAPSULE_SHAPE_PROXYTYPE: {
            const auto& capsule = static_cast<const btCapsuleShape&>(shape);
            const btVector3 along = pose.getBasis().getColumn(capsule.getUpAxis()) * capsule.getHalfHeight();
            core.kind = Core::kSegment;
            core.a = pose.getOrigin() - along;
            core.b = pose.getOrigin() + along;
            return true;
        }
        case BOX_SHAPE_PROXYTYPE: {
            const auto& box = static_cast<const btBoxShape&>(shape);
            core.kind = Core::kBox;
            core.pose = pose;
            core.half = box.getHalfExtentsWithoutMargin();
            return core.half.x() >= 0 && core.half.y() >= 0 && core.half.z() >= 0;
        }
        default: return false;
    }
}

std::optional<bool> CoresTouch(const ShapeCore& core1, const ShapeCore& core2) {
    return core1.kind <= core2.kind ? OrderedCoresTouch(core1, core2) : OrderedCoresTouch(core2, core1);
}

std::optional<bool> ConvexShapesTouch(const btCollisionShape& shape1, const btTransform& pose1,
                                      const btCollisionShape& shape2, const btTransform& pose2) {
    ShapeCore core1;
    ShapeCore core2;
    if (!CoreOf(shape1, pose1, core1) || !CoreOf(shape2, pose2, core2)) return std::nullopt;
    return CoresTouch(core1, core2);
}
