#pragma once

#include "engine/math/Math.h"

/// Where the cottage and its yard lie, in world units on the ground plane (x east, z north). The house is four rooms
/// in two rows with a porch before the front door; the yard runs round it inside a picket fence, far enough from the
/// walls on every side to run a loop round the house.
namespace CottagePlan {

/// Every room is this deep; each row is two rooms of `kRoomWidth`.
inline constexpr float kRoomWidth = 30;
inline constexpr float kRoomDepth = 28;

/// The house's footprint: the front row from z = -14, the back row behind it.
inline constexpr float kHouseWest = -kRoomWidth;
inline constexpr float kHouseEast = kRoomWidth;
inline constexpr float kHouseSouth = -kRoomDepth / 2;
inline constexpr float kHouseNorth = kHouseSouth + 2 * kRoomDepth;

inline constexpr Vec2 kLivingRoom{-kRoomWidth / 2, 0};
inline constexpr Vec2 kKitchen{kRoomWidth / 2, 0};
inline constexpr Vec2 kNursery{-kRoomWidth / 2, kRoomDepth};
inline constexpr Vec2 kBedroom{kRoomWidth / 2, kRoomDepth};

/// The porch before the front door, which is in the living room's south wall.
inline constexpr Vec2 kPorchMin{-22, -22};
inline constexpr Vec2 kPorchMax{-6, kHouseSouth};
/// Along the walls from their middles, as `Room` takes them: living room to kitchen, and so on.
inline constexpr float kLivingToKitchen = -5;
inline constexpr float kLivingToNursery = 6;
inline constexpr float kKitchenToBedroom = -6;
inline constexpr float kNurseryToBedroom = 4;

/// The lawn, fence included; the lawn is laid in cells of `kLawnCell`, and the house and porch fit the cells.
inline constexpr Vec2 kYardMin{-70, -62};
inline constexpr Vec2 kYardMax{70, 78};
inline constexpr float kLawnCell = 4;
/// The fence runs round this square, 17 sections of 8 a side.
inline constexpr Vec2 kFenceMin{-68, -60};
inline constexpr Vec2 kFenceMax{68, 76};

/// A point of the ground floor or the lawn, which are both at height 0.
constexpr Vec3 Ground(Vec2 at) {
    return {at.x, 0, at.y};
}

}  // namespace CottagePlan
