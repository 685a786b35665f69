#pragma once

#include <vector>

#include "engine/math/Math.h"

/// Areas a walkable surface is made of. A mask holds bit `1 << area` for each area it lets through.
namespace NavArea {

inline constexpr int kWalkable = 0;
inline constexpr int kNotWalkable = 1;
inline constexpr int kJump = 2;

inline constexpr int kWalkableMask = 1 << kWalkable;
inline constexpr int kAllAreas = -1;

}  // namespace NavArea

/// How a walkable mesh is baked, in world units. The defaults suit a baby: radius 1, 3 tall.
struct NavBakeSettings {
    float agentRadius = 1;
    float agentHeight = 3;
    /// The highest step an agent walks up without a link; a stair's steps rise 0.75.
    float maxClimb = 0.9f;
    float maxSlope = 45;  // degrees
    /// A quarter of the radius erodes walls by the radius itself, which leaves 3 of a 5 wide doorway open.
    float cellSize = 0.25f;
    /// The mesh lies on floors at whole multiples of this height, and within it of any other surface.
    float cellHeight = 0.1f;
    /// Islands smaller than this many square units are dropped.
    float minRegionArea = 4;
};

/// A jump, drop or climb that the mesh itself does not join up: agents may cross it from start to end, and back when
/// it is bidirectional. A link `width` wide is as many parallel links as fit across it.
struct NavLink {
    Vec3 start;
    Vec3 end;
    bool bidirectional = true;
    float width = 0;
    int area = NavArea::kWalkable;
};

/// What a query found.
struct NavHit {
    Vec3 position;
    /// Sampling: from the asked point. A ray: along the ray to where it stopped.
    float distance = kInfinity;
    /// A ray's hit: the outward normal of the edge it stopped at, flat.
    Vec3 normal;
    int area = NavArea::kWalkable;
    bool hit = false;
};

enum class NavPathStatus {
    Complete,
    /// Ends on the reachable point nearest to the asked one.
    Partial,
    Invalid,
};

struct NavPath {
    /// From the start to the end, both on the mesh.
    std::vector<Vec3> corners;
    NavPathStatus status = NavPathStatus::Invalid;

    float Length() const {
        float length = 0;
        for (size_t i = 1; i < corners.size(); ++i) length += glm::distance(corners[i - 1], corners[i]);
        return length;
    }
};
