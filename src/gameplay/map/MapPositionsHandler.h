#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

class BoxCollider;
class IInteractable;

/// Where the AI may roam in a level: groups of box volumes, each with the usable objects that lie in it.
class MapPositionsHandler : public Component {
public:
    /// One roaming area.
    class Group {
    public:
        std::vector<Ref<BoxCollider>> boxColliders;
        /// The usable objects inside the area.
        std::vector<Ref<IInteractable>> effectors;

        std::vector<Ref<BoxCollider>>& BoxColliders() { return boxColliders; }
        std::vector<Ref<IInteractable>>& Effectors() { return effectors; }

        /// The nearest point of any of its volumes; zero, infinity and none when it has none.
        Vec3 FindClosestPosition(Vec3 position, float& sqrDistance, Ref<BoxCollider>& volume) const;
        /// A point inside one of its volumes, not snapped to the mesh.
        Vec3 GetRandomPosition() const;
        Ref<IInteractable> GetRandomInteractable() const;
    };

    std::vector<Group> groups;
    /// Step of the growing search radius around a point, in units; it grows 20 times.
    float errorRange = 2;

    static constexpr int kSearchSteps = 20;

    /// Null when there are no groups.
    const Group* FindClosestGroupFrom(Vec3 position, float& sqrDistance) const;
    /// Pulled into the nearest volume, then onto the walkable mesh; the volume point when no mesh is near, infinity
    /// when the map has no groups.
    Vec3 FindClosestPositionInMap(Vec3 position, Ref<BoxCollider>& volume) const;
    Vec3 FindClosestPositionInMap(const SceneObject& anchor, Ref<BoxCollider>& volume) const {
        return FindClosestPositionInMap(anchor.Position(), volume);
    }
    /// A random point of a random group, snapped to the mesh when the mesh is near.
    Vec3 RandomPositionOnNavmesh() const;
    Vec3 RandomPositionInGroups() const;
    /// The walkable point nearest to `position` within `errorRange` times 1 to 20. False leaves `point` alone.
    bool ClosestOnNavMesh(Vec3 position, Vec3& point) const;
    /// A random point inside the volume; zero for none.
    static Vec3 RandomPositionInCollider(const Ref<BoxCollider>& volume);
    /// The volume's point nearest to `position`: exact for a tilted volume, of its upright bounds otherwise.
    static Vec3 ClosestPointOf(const BoxCollider& volume, Vec3 position);
    static Bounds BoundsOf(const BoxCollider& volume);
};
