#include "gameplay/map/NavMeshHelper.h"

#include "engine/base/Log.h"
#include "engine/math/Random.h"
#include "gameplay/characters/LevelCast.h"
#include "gameplay/map/MapPositionsHandler.h"

namespace NavMeshHelper {

namespace {

/// Without a map there is nowhere to pull a point to, so callers keep the point they had.
const MapPositionsHandler* Map() {
    const MapPositionsHandler* map = LevelCast::Current().mapPositionsHandler.Get();
    if (!map) Log::Error("MapPositionsHandler null");
    return map;
}

}  // namespace

Vec3 ClosestPointOnNavMesh(Vec3 position) {
    Ref<BoxCollider> volume;
    return ClosestPointOnNavMesh(position, volume);
}

Vec3 ClosestPointOnNavMesh(Vec3 position, Ref<BoxCollider>& volume) {
    const MapPositionsHandler* map = Map();
    if (!map) return position;
    return map->FindClosestPositionInMap(position, volume);
}

Vec3 RandomPositionInMap() {
    const MapPositionsHandler* map = Map();
    return map ? map->RandomPositionOnNavmesh() : Vec3(0);
}

float GetRange() {
    return LevelCast::Current().aiFindDestinationRange;
}

float GetHeight() {
    return ::Random::Range(0, 2) == 0 ? LevelCast::Current().aiFindDestinationHeight : 0;
}

Vec3 RandomDirection() {
    const Vec2 disc = ::Random::InUnitCircle();
    return {disc.x, LevelCast::Current().aiFindDestinationHeight, disc.y};
}

Vec3 RandomPositionFrom(Vec3 /*position*/) {
    // The position is not read: the point is drawn around the origin, as the map's callers expect.
    const Vec3 ball = ::Random::InUnitSphere() * GetRange();
    return {ball.x, GetHeight(), ball.z};
}

}  // namespace NavMeshHelper
