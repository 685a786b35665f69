/*
 * Answers the AI's questions about where to go, nearest point or random one, by passing them from
 * the map to its groups and from a group to its boxes. Nearest searches hand squared distances
 * upward, which order the same as true ones and need no square root. The map-wide point is pulled
 * onto the navigation mesh last, so it may end up slightly outside the box that was reported with
 * it.
 */
#include "gameplay/map/MapPositionsHandler.h"

#include "engine/navigation/NavMesh.h"
#include "engine/physics/BoxCollider.h"
#include "gameplay/map/IInteractable.h"
#include "services/utilities/VorlenExtensions.h"

namespace Ext = Vorlen::VorlenExtensions;

namespace {

// A turn about the vertical alone does not count as tilted.
bool IsTilted(const BoxCollider& volume) {
    const Vec3 euler = volume.Object().Euler();
    return euler.x != 0 || euler.z != 0;
}

}  // namespace

Bounds MapPositionsHandler::BoundsOf(const BoxCollider& volume) {
    return Bounds::Around(volume.center, volume.size).Transformed(volume.Object().WorldMatrix());
}

Vec3 MapPositionsHandler::ClosestPointOf(const BoxCollider& volume, Vec3 position) {
    if (!IsTilted(volume)) return BoundsOf(volume).ClosestPoint(position);
    // Clamped in the volume's own space, scale included, then brought back.
    const SceneObject& object = volume.Object();
    const Vec3 local = object.PointToLocal(position);
    const Vec3 half = volume.size.Get() * 0.5f;
    // A box 4 wide centred on 1 keeps local x between -1 and 3; a point already inside comes back
    // unchanged.
    return object.PointToWorld(glm::clamp(local, volume.center.Get() - half, volume.center.Get() + half));
}

Vec3 MapPositionsHandler::Group::FindClosestPosition(Vec3 position, float& sqrDistance,
                                                     Ref<BoxCollider>& volume) const {
    sqrDistance = kInfinity;
    volume = {};
    Vec3 closest(0);
    for (const Ref<BoxCollider>& box : boxColliders) {
        // Dead references are skipped, so a group whose boxes are all gone answers like an empty
        // one.
        if (!box) continue;
        const Vec3 point = ClosestPointOf(*box, position);
        const Vec3 offset = point - position;
        const float distance = glm::dot(offset, offset);
        // Strictly less, so the first box in the list wins a tie, as between overlapping boxes
        // that both contain the point at distance 0.
        if (distance < sqrDistance) {
            sqrDistance = distance;
            volume = box;
            closest = point;
        }
    }
    return closest;
}

Vec3 MapPositionsHandler::Group::GetRandomPosition() const {
    if (boxColliders.empty()) return Vec3(0);
    return RandomPositionInCollider(Ext::GetRandom(boxColliders));
}

Ref<IInteractable> MapPositionsHandler::Group::GetRandomInteractable() const {
    if (effectors.empty()) return {};
    return Ext::GetRandom(effectors);
}

const MapPositionsHandler::Group* MapPositionsHandler::FindClosestGroupFrom(Vec3 position, float& sqrDistance) const {
    sqrDistance = kInfinity;
    const Group* best = nullptr;
    for (const Group& group : groups) {
        float distance;
        Ref<BoxCollider> volume;
        group.FindClosestPosition(position, distance, volume);
        // The null test lets the first group win even at infinite distance, so the result is null
        // only when there are no groups; a returned group may still have no live box.
        if (!best || distance < sqrDistance) {
            best = &group;
            sqrDistance = distance;
        }
    }
    return best;
}

Vec3 MapPositionsHandler::FindClosestPositionInMap(Vec3 position, Ref<BoxCollider>& volume) const {
    float best = kInfinity;
    Vec3 closest(kInfinity);
    volume = {};
    for (const Group& group : groups) {
        float distance;
        Ref<BoxCollider> box;
        const Vec3 point = group.FindClosestPosition(position, distance, box);
        if (distance < best) {
            best = distance;
            closest = point;
            volume = box;
        }
    }
    // No live box was found: the point is still infinity, and there is nothing to look for on the
    // mesh.
    if (!volume) return closest;
    Vec3 onMesh;
    return ClosestOnNavMesh(closest, onMesh) ? onMesh : closest;
}

Vec3 MapPositionsHandler::RandomPositionOnNavmesh() const {
    const Vec3 point = RandomPositionInGroups();
    Vec3 onMesh;
    return ClosestOnNavMesh(point, onMesh) ? onMesh : point;
}

Vec3 MapPositionsHandler::RandomPositionInGroups() const {
    if (groups.empty()) return Vec3(0);
    return groups[static_cast<size_t>(::Random::Range(0, static_cast<int>(groups.size())))].GetRandomPosition();
}

bool MapPositionsHandler::ClosestOnNavMesh(Vec3 position, Vec3& point) const {
    // Tries small radii first and stops at the first hit: with a step of 2 it searches within 2,
    // 4, 6 and so on up to 40 units, and the wide searches run only where the mesh is far away.
    for (int step = 1; step <= kSearchSteps; ++step) {
        NavHit hit;
        if (NavMesh::SamplePosition(position, errorRange * static_cast<float>(step), hit, NavArea::kWalkableMask)) {
            point = hit.position;
            return true;
        }
    }
    return false;
}

Vec3 MapPositionsHandler::RandomPositionInCollider(const Ref<BoxCollider>& volume) {
    if (!volume) return Vec3(0);
    // The draw is made in the upright bounds, which reach beyond a tilted box; clamping brings
    // such a point back onto the box.
    return ClosestPointOf(*volume, Ext::RandomPoint(BoundsOf(*volume)));
}
