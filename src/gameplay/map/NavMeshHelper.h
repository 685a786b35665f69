#pragma once

#include "engine/base/Ref.h"
#include "engine/math/Math.h"

class BoxCollider;

/// The AI's two questions of the open level's map: the walkable point nearest to a position, and a random one.
namespace NavMeshHelper {

/// Pulled into the nearest roaming volume, then onto the walkable mesh.
Vec3 ClosestPointOnNavMesh(Vec3 position);
Vec3 ClosestPointOnNavMesh(Vec3 position, Ref<BoxCollider>& volume);
/// A walkable point inside the roaming volumes.
Vec3 RandomPositionInMap();
float GetRange();
/// 0 or the level's search height, with even odds.
float GetHeight();
Vec3 RandomDirection();
Vec3 RandomPositionFrom(Vec3 position);

}  // namespace NavMeshHelper
