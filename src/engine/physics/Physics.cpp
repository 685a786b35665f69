/*
 * Answers ray, sphere and overlap queries from Bullet's collision world, edits which pairs ignore
 * each other, gathers still geometry for navigation and drives the fixed step. A query first syncs
 * the colliders to their objects, then hands Bullet a collector that filters candidates and
 * gathers hits, and last turns those into results that refer to the owning colliders. Casts gather
 * through a HitList, overlaps through a list of bodies. Both can use thread-local buffers that
 * have to be empty again before the next query on that thread, so a query must not start inside
 * another.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/physics/PhysicsWorld.h"
#include "engine/render/MeshData.h"
#include "engine/time/Time.h"

namespace {

/// Which colliders a query may find.
struct QueryFilter {
    LayerMask mask;
    QueryTriggers triggers;

    /// The layers whose triggers it lets through.
    uint32_t TriggerLayers() const { return triggers == QueryTriggers::Collide ? mask.bits : 0; }

    // Null means the object is to be passed over: not a listed collider, on a layer outside the
    // mask, or a trigger when triggers are ignored. The trigger flag is the one the last sync
    // copied, so a sync has to come before the query.
    const ColliderBody* Accept(const btCollisionObject* object) const {
        const ColliderBody* collider = ListedCollider(object);
        if (!collider || !mask.Has(collider->owner.Object().Layer() & 31)) return nullptr;
        return triggers == QueryTriggers::Collide || !collider->trigger ? collider : nullptr;
    }
};

/// Up to one hit a collider, the nearest on it. With `nearestOnly`, only the nearest of all.
struct Hit {
    const ColliderBody* collider = nullptr;
    // Share of the way along the cast, from 0 at its start to 1 at its end.
    float fraction = 1;
    Vec3 normal;
    Vec3 point;
};

// Sits between the collectors, which add hits in whatever order Bullet finds them, and the casts,
// which read them sorted.
class HitList {
public:
    explicit HitList(bool nearestOnly) : nearestOnly_(nearestOnly) {}

    /// The fraction beyond which nothing more needs to be looked at.
    float Add(const ColliderBody& collider, float fraction, Vec3 normal, Vec3 point) {
        // The returned fraction becomes the collector's closest hit, so Bullet can skip what lies
        // farther. Once a hit at 0.3 is held, one at 0.5 changes nothing and 0.3 is returned
        // again.
        if (nearestOnly_) {
            if (fraction < nearest_.fraction) nearest_ = {&collider, fraction, normal, point};
            return nearest_.fraction;
        }
        std::vector<Hit>& hits = Scratch();
        // One collider can report several hits, such as from different triangles of a mesh, so its
        // entry is looked up and replaced only by a nearer one.
        const auto same = std::ranges::find(hits, &collider, &Hit::collider);
        if (same == hits.end()) {
            hits.push_back({&collider, fraction, normal, point});
        } else if (fraction < same->fraction) {
            *same = {&collider, fraction, normal, point};
        }
        // Keeps the whole length open. A smaller value would let Bullet drop colliders behind this
        // hit, which the caller wants as well.
        return 1;
    }

    /// Nearest first; ties by the order they entered the world.
    std::span<const Hit> Sorted() {
        // The span points into this object or into the shared buffer, so it must not be used after
        // the HitList is gone.
        if (nearestOnly_) return nearest_.collider ? std::span<const Hit>(&nearest_, 1) : std::span<const Hit>();
        std::vector<Hit>& hits = Scratch();
        std::ranges::sort(hits, [](const Hit& a, const Hit& b) {
            return a.fraction != b.fraction ? a.fraction < b.fraction : a.collider->serial < b.collider->serial;
        });
        return hits;
    }

    // A copy would share the scratch buffer, and the first of the two to be destroyed would empty
    // it under the other.
    HitList(const HitList&) = delete;
    HitList& operator=(const HitList&) = delete;
    ~HitList() {
        // Leaves the buffer empty for the next query but keeps its capacity.
        if (!nearestOnly_) Scratch().clear();
    }

private:
    /// Queries do not nest, so one buffer serves them all without allocating once warm.
    static std::vector<Hit>& Scratch() {
        static thread_local std::vector<Hit> hits;
        return hits;
    }

    bool nearestOnly_;
    Hit nearest_;
};

class RayCollector : public btCollisionWorld::RayResultCallback {
public:
    RayCollector(QueryFilter filter, const btVector3& from, const btVector3& to, HitList& hits)
        : filter_(filter), from_(from), to_(to), hits_(hits) {}

    // Bullet asks this for a broadphase box before it tests the shape, so filtered colliders cost
    // no narrow test.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return filter_.Accept(static_cast<const btCollisionObject*>(proxy->m_clientObject)) != nullptr;
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        const ColliderBody* collider = filter_.Accept(result.m_collisionObject);
        // Returning the current fraction unchanged leaves the search as it was.
        if (!collider) return m_closestHitFraction;
        // Bullet says by the flag which space the normal is in; one in the object's own space is
        // turned by the object's rotation.
        const btVector3 normal =
            normalInWorldSpace ? result.m_hitNormalLocal
                               : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        m_collisionObject = result.m_collisionObject;
        // Bullet's ray result carries no point, so it is worked out from the fraction between the
        // two ends.
        m_closestHitFraction = hits_.Add(*collider, result.m_hitFraction, Normalized(ToVec3(normal)),
                                         ToVec3(from_.lerp(to_, result.m_hitFraction)));
        return m_closestHitFraction;
    }

private:
    QueryFilter filter_;
    btVector3 from_;
    btVector3 to_;
    HitList& hits_;
};

class SweepCollector : public btCollisionWorld::ConvexResultCallback {
public:
    SweepCollector(QueryFilter filter, HitList& hits) : filter_(filter), hits_(hits) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return filter_.Accept(static_cast<const btCollisionObject*>(proxy->m_clientObject)) != nullptr;
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        const ColliderBody* collider = filter_.Accept(result.m_hitCollisionObject);
        // What the ball overlaps at the start is no obstacle ahead.
        if (!collider || result.m_hitFraction <= 0) return m_closestHitFraction;
        const btVector3 normal =
            normalInWorldSpace ? result.m_hitNormalLocal
                               : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        // Despite its name, the hit point is taken as a world position with no transform, as
        // Bullet's own closest-hit callback does.
        m_closestHitFraction =
            hits_.Add(*collider, result.m_hitFraction, Normalized(ToVec3(normal)), ToVec3(result.m_hitPointLocal));
        return m_closestHitFraction;
    }

private:
    QueryFilter filter_;
    HitList& hits_;
};

/// The colliders that overlap a probe, each once, in the order they entered the world.
class OverlapCollector : public btCollisionWorld::ContactResultCallback {
public:
    OverlapCollector(QueryFilter filter, std::span<Ref<Collider>> found, bool anyWillDo)
        : filter_(filter), found_(found), anyWillDo_(anyWillDo) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        // Once one collider is found the answer is settled, so the remaining candidates are
        // refused before their shapes are tested.
        if (anyWillDo_ && count_ > 0) return false;
        return filter_.Accept(static_cast<const btCollisionObject*>(proxy->m_clientObject)) != nullptr;
    }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int,
                             const btCollisionObjectWrapper* second, int, int) override {
        // A positive distance is a gap: the shapes are near but do not meet. Exactly 0 counts as
        // touching.
        if (point.getDistance() > 0) return 0;
        // The probe may come as either of the two objects, so the other one is found by comparing.
        const btCollisionObject* other =
            first->getCollisionObject() == probe ? second->getCollisionObject() : first->getCollisionObject();
        const ColliderBody* collider = filter_.Accept(other);
        if (!collider) return 0;
        std::vector<const ColliderBody*>& seen = Seen();
        // A pair of shapes can yield several contact points; only the first adds the collider.
        if (std::ranges::find(seen, collider) == seen.end()) {
            seen.push_back(collider);
            ++count_;
        }
        return 0;
    }

    // Call it once, after the contact test: it empties the shared list, and without that the next
    // overlap query would start with these colliders in it.
    int Finish() {
        std::vector<const ColliderBody*>& seen = Seen();
        // Sorting comes before cutting to the buffer's size, so that the colliders which entered
        // the world first are the ones kept.
        std::ranges::sort(seen, {}, &ColliderBody::serial);
        const int written = static_cast<int>(std::min(seen.size(), found_.size()));
        for (int i = 0; i < written; ++i) found_[i] = &seen[i]->owner;
        seen.clear();
        return written;
    }

    // The number of distinct colliders found, whether or not they fit the buffer.
    int Count() const { return count_; }

    // Has to be set before the contact test, since addSingleResult tells the two sides apart by
    // it.
    const btCollisionObject* probe = nullptr;

private:
    static std::vector<const ColliderBody*>& Seen() {
        static thread_local std::vector<const ColliderBody*> seen;
        return seen;
    }

    QueryFilter filter_;
    std::span<Ref<Collider>> found_;
    bool anyWillDo_;
    int count_ = 0;
};

// Turns the default infinite length into a finite one, so that the cast has a real end point. A
// negative length becomes 0, which the casts answer with no hits.
float RayLength(float maxDistance) {
    return std::clamp(maxDistance, 0.0f, Physics::kMaxRayLength);
}

// Writes the nearest hits that fit into `out` and returns their number. A result equal to the size
// of `out` may therefore mean that more were found.
int CastRay(const Ray& ray, float maxDistance, QueryFilter filter, std::span<RaycastHit> out, bool nearestOnly) {
    const Vec3 direction = Normalized(ray.direction);
    const float length = RayLength(maxDistance);
    if (direction == Vec3(0) || length <= 0 || out.empty()) return 0;
    PhysicsWorld& world = PhysicsWorld::Get();
    // Must come before the test, or Bullet would see the colliders where the last sync left them.
    // When triggers are ignored the layer set is 0, and the sync may leave triggers waiting.
    world.SyncForQuery(filter.TriggerLayers());
    const btVector3 from = ToBt(ray.origin);
    const btVector3 to = ToBt(ray.origin + direction * length);
    HitList hits(nearestOnly);
    RayCollector collector(filter, from, to, hits);
    world.world->rayTest(from, to, collector);
    const std::span<const Hit> sorted = hits.Sorted();
    const int written = static_cast<int>(std::min(sorted.size(), out.size()));
    for (int i = 0; i < written; ++i) {
        const Hit& hit = sorted[i];
        // The direction has unit length, so fraction times length is in world units: 0.25 of a ray
        // of 20 gives a distance of 5.
        out[i] = {hit.point, hit.normal, hit.fraction * length, &hit.collider->owner};
    }
    return written;
}

// The callers give either `all` or `nearest`. With `all` null, the HitList keeps a single hit and
// the sweep can be cut short at it.
int CastSphere(const Ray& ray, float radius, float maxDistance, QueryFilter filter, std::vector<RaycastHit>* all,
               RaycastHit* nearest) {
    const Vec3 direction = Normalized(ray.direction);
    const float length = RayLength(maxDistance);
    if (direction == Vec3(0) || length <= 0) return 0;
    PhysicsWorld& world = PhysicsWorld::Get();
    world.SyncForQuery(filter.TriggerLayers());
    // A zero or negative radius becomes a tiny ball, so that the sweep still has a shape to work
    // with.
    const btSphereShape ball(std::max(radius, 1e-3f));
    HitList hits(all == nullptr);
    SweepCollector collector(filter, hits);
    world.world->convexSweepTest(&ball, btTransform(btQuaternion::getIdentity(), ToBt(ray.origin)),
                                 btTransform(btQuaternion::getIdentity(), ToBt(ray.origin + direction * length)),
                                 collector);
    const std::span<const Hit> sorted = hits.Sorted();
    for (const Hit& hit : sorted) {
        const RaycastHit result{hit.point, hit.normal, hit.fraction * length, &hit.collider->owner};
        if (all) all->push_back(result);
        if (nearest) *nearest = result;
    }
    return static_cast<int>(sorted.size());
}

int Overlap(const btConvexShape& shape, const btTransform& pose, QueryFilter filter, std::span<Ref<Collider>> found,
            bool anyWillDo) {
    PhysicsWorld& world = PhysicsWorld::Get();
    world.SyncForQuery(filter.TriggerLayers());
    // A temporary object that is never added to the world; the contact test takes it directly.
    // Bullet's setter wants a non-const shape, hence the cast, and the shape need only outlive
    // this call.
    btCollisionObject probe;
    probe.setCollisionShape(const_cast<btConvexShape*>(&shape));
    probe.setWorldTransform(pose);
    OverlapCollector collector(filter, found, anyWillDo);
    collector.probe = &probe;
    world.world->contactTest(&probe, collector);
    const int count = collector.Count();
    const int written = collector.Finish();
    // CheckSphere passes an empty buffer, so nothing is written there and only the count can tell
    // that something was found.
    return anyWillDo ? count : written;
}

std::vector<Ref<Collider>> OverlapAll(const btConvexShape& shape, const btTransform& pose, QueryFilter filter) {
    // Counts first, so that the list is made once at its size.
    std::vector<Ref<Collider>> found(64);
    int count = Overlap(shape, pose, filter, found, false);
    // A full list may have been cut off, so the query is run again with four times the room: 64
    // found in 64 places leads to a second pass with 256. A list with places to spare is complete.
    while (count == static_cast<int>(found.size())) {
        found.resize(found.size() * 4);
        count = Overlap(shape, pose, filter, found, false);
    }
    found.resize(count);
    return found;
}

/// A ball or a capsule as a polyhedron: rings about the axis, the two halves pulled apart by `reach`.
void AddRound(NavGeometry& geometry, const Mat4& pose, float radius, float reach, int axis) {
    constexpr int kSides = 12;
    constexpr int kRings = 6;
    // The geometry may already hold other shapes, so the new indices are counted from here.
    const auto first = static_cast<uint32_t>(geometry.vertices.size());
    const Vec3 center = pose[3];
    // Both ends are included, which makes 7 rings of 12 vertices, 84 in all. The first and last
    // ring shrink to the poles.
    for (int ring = 0; ring <= kRings; ++ring) {
        const float polar = kPi * static_cast<float>(ring) / kRings;
        // With radius 0.5 and reach 1, the first ring lies at 1.5 along the axis, the middle one
        // at 1 and the last at -1.5. A reach of 0 gives a ball.
        const float along = std::cos(polar) * radius + (ring <= kRings / 2 ? reach : -reach);
        const float across = std::sin(polar) * radius;
        for (int side = 0; side < kSides; ++side) {
            const float turn = 2 * kPi * static_cast<float>(side) / kSides;
            Vec3 local;
            local[axis] = along;
            local[(axis + 1) % 3] = std::cos(turn) * across;
            local[(axis + 2) % 3] = std::sin(turn) * across;
            geometry.vertices.push_back(Vec3(pose * Vec4(local, 1)));
        }
    }
    // Takes the corners in either winding and stores them so that the face looks away from the
    // centre. The references stay valid because only the index list grows here.
    const auto addFacingOut = [&](uint32_t a, uint32_t b, uint32_t c) {
        const Vec3& pa = geometry.vertices[a];
        const Vec3& pb = geometry.vertices[b];
        const Vec3& pc = geometry.vertices[c];
        const Vec3 facing = glm::cross(pb - pa, pc - pa);
        // At the poles a ring's vertices all but coincide, so one triangle of each quad there has
        // no area and is dropped.
        if (SqrLength(facing) < 1e-12f) return;
        // The shape is convex around its centre, so a normal that points back towards the centre
        // means the winding is reversed; swapping two corners turns it.
        if (glm::dot(facing, (pa + pb + pc) / 3.0f - center) < 0) std::swap(b, c);
        geometry.indices.insert(geometry.indices.end(), {a, b, c});
    };
    for (int ring = 0; ring < kRings; ++ring) {
        for (int side = 0; side < kSides; ++side) {
            const uint32_t a = first + ring * kSides + side;
            // The remainder closes the ring: side 11 joins side 0.
            const uint32_t b = first + ring * kSides + (side + 1) % kSides;
            const uint32_t c = a + kSides;
            const uint32_t d = b + kSides;
            addFacingOut(a, b, d);
            addFacingOut(a, d, c);
        }
    }
}

}  // namespace

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    PhysicsWorld& world = PhysicsWorld::Get();
    // Keeps the layer within the 32 bits of a matrix row; 33 is taken as 1.
    const int a = layer1 & 31;
    const int b = layer2 & 31;
    if (ignore) {
        // The matrix is kept symmetric, so a lookup may go either way round. For layers 3 and 5,
        // bit 5 of row 3 and bit 3 of row 5 change together.
        world.layerMatrix[a] &= ~(1u << b);
        world.layerMatrix[b] &= ~(1u << a);
    } else {
        world.layerMatrix[a] |= 1u << b;
        world.layerMatrix[b] |= 1u << a;
    }
}

void Physics::IgnoreCollision(const Collider& a, const Collider& b, bool ignore) {
    PhysicsWorld& world = PhysicsWorld::Get();
    // The smaller serial goes first, so that (a, b) and (b, a) are one key.
    const std::pair key(std::min(a.body_->serial, b.body_->serial), std::max(a.body_->serial, b.body_->serial));
    // The list stays sorted, which PairIgnored's binary search relies on; `at` is also the place
    // to insert.
    const auto at = std::ranges::lower_bound(world.ignoredPairs, key);
    const bool present = at != world.ignoredPairs.end() && *at == key;
    // Asking for the state that already holds must change nothing, or the counters below would
    // drift away from the list.
    if (ignore == present) return;
    if (ignore) {
        world.ignoredPairs.insert(at, key);
    } else {
        world.ignoredPairs.erase(at);
    }
    const int change = ignore ? 1 : -1;
    // PhysicsWorld::Meets searches the list only when both colliders have a count above 0, so the
    // counts have to follow each insertion and removal. A collider paired with itself is counted
    // once.
    a.body_->ignoredPairs += change;
    if (b.body_ != a.body_) b.body_->ignoredPairs += change;
}

bool Physics::GetIgnoreCollision(const Collider& a, const Collider& b) {
    // Looks at the pair list alone; layers that ignore each other do not show here.
    return PhysicsWorld::Get().PairIgnored(a.body_->serial, b.body_->serial);
}

Vec3 Physics::Gravity() {
    return PhysicsWorld::Get().gravity;
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask mask, QueryTriggers triggers) {
    RaycastHit hit;
    // One place and nearest-only mode: each hit shortens the ray for the rest of the search.
    if (CastRay(ray, maxDistance, {mask, triggers}, std::span(&hit, 1), true) == 0) return std::nullopt;
    return hit;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, LayerMask mask, QueryTriggers triggers) {
    std::vector<RaycastHit> hits(16);
    int count = CastRay(ray, maxDistance, {mask, triggers}, hits, false);
    // A full buffer may have dropped hits, so the cast is repeated with more room: 16, then 64,
    // then 256.
    while (count == static_cast<int>(hits.size())) {
        hits.resize(hits.size() * 4);
        count = CastRay(ray, maxDistance, {mask, triggers}, hits, false);
    }
    hits.resize(count);
    return hits;
}

int Physics::RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> hits, float maxDistance, LayerMask mask,
                             QueryTriggers triggers) {
    // All hits are gathered and sorted in the scratch buffer first, so a short span receives the
    // nearest ones and not the first ones Bullet came upon.
    return CastRay(ray, maxDistance, {mask, triggers}, hits, false);
}

std::optional<RaycastHit> Physics::Linecast(Vec3 from, Vec3 to, LayerMask mask, QueryTriggers triggers) {
    // Two equal points give a zero direction, and so no hit.
    return Raycast({from, to - from}, glm::distance(from, to), mask, triggers);
}

std::optional<RaycastHit> Physics::SphereCast(const Ray& ray, float radius, float maxDistance, LayerMask mask,
                                              QueryTriggers triggers) {
    RaycastHit hit;
    if (CastSphere(ray, radius, maxDistance, {mask, triggers}, nullptr, &hit) == 0) return std::nullopt;
    return hit;
}

std::vector<RaycastHit> Physics::SphereCastAll(const Ray& ray, float radius, float maxDistance, LayerMask mask,
                                               QueryTriggers triggers) {
    std::vector<RaycastHit> hits;
    CastSphere(ray, radius, maxDistance, {mask, triggers}, &hits, nullptr);
    return hits;
}

std::vector<Ref<Collider>> Physics::OverlapSphere(Vec3 center, float radius, LayerMask mask, QueryTriggers triggers) {
    const btSphereShape ball(std::max(radius, 1e-3f));
    return OverlapAll(ball, btTransform(btQuaternion::getIdentity(), ToBt(center)), {mask, triggers});
}

int Physics::OverlapSphereNonAlloc(Vec3 center, float radius, std::span<Ref<Collider>> found, LayerMask mask,
                                   QueryTriggers triggers) {
    const btSphereShape ball(std::max(radius, 1e-3f));
    return Overlap(ball, btTransform(btQuaternion::getIdentity(), ToBt(center)), {mask, triggers}, found, false);
}

std::vector<Ref<Collider>> Physics::OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation, LayerMask mask,
                                               QueryTriggers triggers) {
    // Bullet's box takes half extents, as given here. Signs are dropped and each axis is kept at
    // 0.001 or more, so a flat box still has some thickness.
    const btBoxShape box(ToBt(glm::max(glm::abs(halfExtents), 1e-3f)));
    return OverlapAll(box, ToBt(center, rotation), {mask, triggers});
}

bool Physics::CheckSphere(Vec3 center, float radius, LayerMask mask, QueryTriggers triggers) {
    const btSphereShape ball(std::max(radius, 1e-3f));
    // Needs no buffer: the empty span is never written to, and the search stops taking candidates
    // after the first collider found.
    return Overlap(ball, btTransform(btQuaternion::getIdentity(), ToBt(center)), {mask, triggers}, {}, true) > 0;
}

NavGeometry Physics::CollectStaticGeometry(LayerMask mask) {
    PhysicsWorld& world = PhysicsWorld::Get();
    // The loop reads the trigger flag, shape and scale that a sync stores in each body, so all
    // layers are asked for, triggers included.
    world.SyncForQuery(~0u);
    NavGeometry geometry;
    for (const ColliderBody* collider : world.colliders) {
        if (collider->trigger || collider->owner.IsMover() || !collider->shape) continue;
        const SceneObject& object = collider->owner.Object();
        if (!mask.Has(object.Layer() & 31)) continue;
        const btTransform pose = collider->Pose();
        // Rotation and position only. Scale goes into the sizes below, as it does when the
        // collision shapes are built.
        Mat4 placed = glm::mat4_cast(ToQuat(pose.getRotation()));
        placed[3] = Vec4(ToVec3(pose.getOrigin()), 1);
        const ColliderShape& shape = collider->built;
        const Vec3 scale = collider->builtScale;
        switch (shape.kind) {
            // The size is the full edge length: 2 at scale 3 gives a half extent of 3.
            case ColliderShape::Kind::Box: geometry.AddBox(placed, glm::abs(shape.size * scale) * 0.5f); break;
            case ColliderShape::Kind::Sphere:
                AddRound(geometry, placed, shape.radius * std::max({scale.x, scale.y, scale.z}), 0, 1);
                break;
            case ColliderShape::Kind::Capsule: {
                const int axis = std::clamp(shape.direction, 0, 2);
                // The radius follows the larger scale of the two axes across the capsule, matching
                // the collision shape.
                const float radius = shape.radius * std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
                // The height runs from tip to tip, so half of it less the radius is left for the
                // reach: height 2 and radius 0.5 give 0.5. A capsule shorter than its diameter
                // becomes a ball.
                AddRound(geometry, placed, radius, std::max(shape.height * scale[axis] * 0.5f - radius, 0.0f), axis);
                break;
            }
            case ColliderShape::Kind::Mesh: {
                if (!shape.mesh) break;
                const auto first = static_cast<uint32_t>(geometry.vertices.size());
                // Mesh vertices have no size to scale beforehand, so they go through the object's
                // full matrix, with the collider's centre added in local space.
                const Mat4& matrix = object.WorldMatrix();
                for (const Vec3& p : shape.mesh->positions) {
                    geometry.vertices.push_back(Vec3(matrix * Vec4(collider->owner.center.Get() + p, 1)));
                }
                const auto count = static_cast<uint32_t>(shape.mesh->positions.size());
                for (size_t i = 0; i + 2 < shape.mesh->indices.size(); i += 3) {
                    const uint32_t* triangle = &shape.mesh->indices[i];
                    // Triangles that point past the vertex list are left out, as in the collision
                    // shape, and the loop bound drops an incomplete last one. All vertices were
                    // copied, so shifting an index by `first` is enough.
                    if (triangle[0] >= count || triangle[1] >= count || triangle[2] >= count) continue;
                    geometry.indices.insert(geometry.indices.end(),
                                            {first + triangle[0], first + triangle[1], first + triangle[2]});
                }
                break;
            }
        }
    }
    return geometry;
}

Physics::QueryRun::QueryRun() {
    // Only counts. The first query in the run does the full sync, and later ones add at most
    // triggers on layers not asked for before.
    ++PhysicsWorld::Get().queryRuns;
}

Physics::QueryRun::~QueryRun() {
    // The world may be gone before this object is, so it must not be created anew here. When the
    // last run ends, the mark is cleared so that the next run starts with a sync of its own.
    if (PhysicsWorld* world = PhysicsWorld::IfExists(); world && --world->queryRuns == 0) world->syncedForRun = false;
}

void Physics::Step() {
    PhysicsWorld& world = PhysicsWorld::Get();
    world.Simulate(Time::kPhysicsStep);
    // Passing true tells the report that no other code has run since the simulation, which lets it
    // skip the sync when no body wrote back a pose. Nothing that edits colliders may come between
    // the two calls.
    world.ReportTriggers(true);
}
