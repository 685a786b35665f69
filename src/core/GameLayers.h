#pragma once

#include "engine/scene/LayerMask.h"

/// What the layer numbers mean, for collisions, casts and drawing alike.
namespace Layers {

/// Walls, floors and furniture.
inline constexpr int kDefault = 0;
/// Sight, hearing and range triggers: no ray is meant to stop at one.
inline constexpr int kSensor = 2;
inline constexpr int kWater = 4;
/// Every character's capsule.
inline constexpr int kPlayer = 6;
inline constexpr int kInteractable = 7;
inline constexpr int kToy = 8;
/// The wing of a door that stands open.
inline constexpr int kOpenDoor = 9;
/// Bodies that show through walls.
inline constexpr int kAlly = 10;
inline constexpr int kEnemy = 11;
/// What bullets hit on a thief.
inline constexpr int kHitBox = 12;
/// Leaves and the like: bodies and the camera stop at them, but a seeker sees between them.
inline constexpr int kFoliage = 14;
/// What only the camera stops at, such as a tree's branch over everyone's heads: no body meets it, and no walkable
/// mesh is baked from it.
inline constexpr int kCameraOnly = 15;

}  // namespace Layers

namespace Tags {

inline constexpr const char* kUntagged = "Untagged";
inline constexpr const char* kPlayer = "Player";
inline constexpr const char* kIgnoreCameraCollider = "IgnoreCameraCollider";
inline constexpr const char* kToyDestination = "ToyDestination";

}  // namespace Tags
