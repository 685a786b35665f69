#include "engine/physics/CharacterController.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/time/Time.h"

namespace {

constexpr int kSlides = 4;
constexpr int kDepenetrations = 4;
/// Moves shorter than this are not swept, in units.
constexpr float kTiny = 1e-5f;
/// How steep the ground may be for the snap to follow it down, in degrees.
constexpr float kSteepestSnap = 60;

struct Contact {
    bool hit = false;
    float distance = 0;
    Vec3 normal;
    Vec3 point;
};

/// The nearest solid surface that the capsule runs into along a motion. Surfaces it moves away from or along do not
/// count, so it never sticks to what it already touches.
class SweepCallback : public btCollisionWorld::ConvexResultCallback {
public:
    SweepCallback(const PhysicsWorld& world, const ColliderBody& self, Vec3 direction)
        : world_(world), self_(self), direction_(direction) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const ColliderBody* other = ListedCollider(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return other && other != &self_ && !other->trigger && world_.Meets(self_, *other);
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        const btVector3 normal =
            normalInWorldSpace ? result.m_hitNormalLocal
                               : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        if (glm::dot(ToVec3(normal), direction_) >= -1e-4f) return m_closestHitFraction;
        if (result.m_hitFraction < m_closestHitFraction) {
            m_closestHitFraction = result.m_hitFraction;
            normal_ = Normalized(ToVec3(normal));
            point_ = ToVec3(result.m_hitPointLocal);
        }
        return m_closestHitFraction;
    }

    Vec3 normal_;
    Vec3 point_;

private:
    const PhysicsWorld& world_;
    const ColliderBody& self_;
    Vec3 direction_;
};

/// The deepest overlap with a solid surface, as the push that ends it.
class OverlapCallback : public btCollisionWorld::ContactResultCallback {
public:
    OverlapCallback(const PhysicsWorld& world, const ColliderBody& self) : world_(world), self_(self) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const ColliderBody* other = ListedCollider(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return other && other != &self_ && !other->trigger && world_.Meets(self_, *other);
    }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        // Only real overlaps: the test also reports surfaces that are merely near.
        const float depth = -point.getDistance();
        if (depth <= 0 || depth <= deepest) return 0;
        deepest = depth;
        const bool selfIsFirst = first->getCollisionObject() == &self_.object;
        push = ToVec3(point.m_normalWorldOnB) * (selfIsFirst ? depth : -depth);
        return 0;
    }

    float deepest = 0;
    Vec3 push;

private:
    const PhysicsWorld& world_;
    const ColliderBody& self_;
};

class Mover {
public:
    Mover(CharacterController& controller, PhysicsWorld& world, ColliderBody& self)
        : controller_(controller), world_(world), self_(self) {}

    Contact Sweep(Vec3 from, Vec3 motion) const {
        const float length = glm::length(motion);
        if (length < kTiny) return {};
        SweepCallback callback(world_, self_, motion / length);
        const auto& capsule = static_cast<const btConvexShape&>(*self_.shape);
        world_.world->convexSweepTest(&capsule, btTransform(btQuaternion::getIdentity(), ToBt(from)),
                                      btTransform(btQuaternion::getIdentity(), ToBt(from + motion)), callback);
        if (!callback.hasHit()) return {};
        return {true, callback.m_closestHitFraction * length, callback.normal_, callback.point_};
    }

    void Depenetrate(Vec3& position) {
        for (int i = 0; i < kDepenetrations; ++i) {
            self_.object.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(position)));
            OverlapCallback callback(world_, self_);
            world_.world->contactTest(&self_.object, callback);
            if (callback.deepest <= 0) return;
            position += callback.push + Normalized(callback.push) * 1e-3f;
        }
    }

    bool Walkable(Vec3 normal) const { return normal.y >= std::cos(controller_.slopeLimit * kDegToRad) - 1e-4f; }

    /// Whether what the capsule's bottom rests on is ground. A ledge's edge touches the round bottom at a slant; the
    /// top just beyond the edge is what it stands on.
    bool StandsOn(const Contact& contact, Vec3 position) const {
        if (Walkable(contact.normal)) return true;
        const Vec3 beyond = Normalized(Flat(contact.point - position));
        const Vec3 from = contact.point + beyond * 0.02f + kUp * 0.05f;
        btCollisionWorld::ClosestRayResultCallback probe(ToBt(from), ToBt(from - kUp * 0.1f));
        world_.world->rayTest(probe.m_rayFromWorld, probe.m_rayToWorld, probe);
        if (!probe.hasHit()) return false;
        const ColliderBody* ground = ListedCollider(probe.m_collisionObject);
        return ground && !ground->trigger && world_.Meets(self_, *ground) && Walkable(ToVec3(probe.m_hitNormalWorld));
    }

    /// Whether a slanted touch is the edge of a ledge rather than a slope: just below the touch lies a steep face.
    bool IsLedge(const Contact& contact) const {
        const Vec3 inward = -Normalized(Flat(contact.normal));
        if (contact.normal.y > 0.999f || inward == Vec3(0)) return false;
        const Vec3 from = contact.point - inward * 0.05f - kUp * 0.02f;
        btCollisionWorld::ClosestRayResultCallback probe(ToBt(from), ToBt(from + inward * 0.1f));
        world_.world->rayTest(probe.m_rayFromWorld, probe.m_rayToWorld, probe);
        if (!probe.hasHit()) return false;
        const ColliderBody* face = ListedCollider(probe.m_collisionObject);
        return face && !face->trigger && world_.Meets(self_, *face) && !Walkable(ToVec3(probe.m_hitNormalWorld));
    }

    /// Moves along `motion`, sliding along what it meets.
    void Slide(Vec3& position, Vec3 motion, CollisionFlags& flags) const {
        const Vec3 intended = motion;
        for (int i = 0; i < kSlides && SqrLength(motion) > kTiny * kTiny; ++i) {
            const Contact contact = Sweep(position, motion);
            if (!contact.hit) {
                position += motion;
                return;
            }
            const float length = glm::length(motion);
            const Vec3 direction = motion / length;
            const float travel = std::max(contact.distance - controller_.skinWidth, 0.0f);
            position += direction * travel;
            motion = direction * (length - travel);
            // A wall or a slope too steep to walk up: slide along it without climbing.
            Vec3 normal = contact.normal;
            if (!Walkable(normal) || IsLedge(contact)) {
                flags = flags | CollisionFlags::Sides;
                if (const Vec3 across = Normalized(Flat(normal)); across != Vec3(0)) normal = across;
            }
            motion -= normal * glm::dot(motion, normal);
            // Never back out of a corner.
            if (glm::dot(motion, intended) <= 0) return;
        }
    }

    /// Leaves the capsule's new centre in `position`.
    CollisionFlags Move(Vec3& position, Vec3 displacement, bool wasGrounded, bool& grounded) {
        Depenetrate(position);
        const Vec3 start = position;
        const bool stepping = wasGrounded && displacement.y <= 0 && SqrLength(Flat(displacement)) > 0;
        if (stepping) {
            // Over whatever is low enough, onto ground no higher than the step offset; else as if on the flat.
            const float bottom = start.y - BottomOffset();
            float landing = 0;
            const CollisionFlags flags = Attempt(position, displacement, true, wasGrounded, grounded, landing);
            if (grounded && landing <= bottom + controller_.stepOffset + 0.01f) return flags;
            position = start;
        }
        float landing = 0;
        return Attempt(position, displacement, false, wasGrounded, grounded, landing);
    }

    CollisionFlags Attempt(Vec3& position, Vec3 displacement, bool lift, bool wasGrounded, bool& grounded,
                           float& landing) {
        CollisionFlags flags = CollisionFlags::None;
        const Vec3 horizontal = Flat(displacement);
        const float rise = std::max(displacement.y, 0.0f);
        const float fall = std::max(-displacement.y, 0.0f);
        const float skin = controller_.skinWidth;

        const float up = rise + (lift ? controller_.stepOffset : 0);
        float lifted = 0;
        if (up > 0) {
            const Contact ceiling = Sweep(position, kUp * up);
            lifted = ceiling.hit ? std::max(ceiling.distance - skin, 0.0f) : up;
            position.y += lifted;
            if (ceiling.hit && rise > 0) flags = flags | CollisionFlags::Above;
        }

        Slide(position, horizontal, flags);

        // Down: the fall, the step climbed, and while walking on the ground, the snap that keeps it there.
        grounded = false;
        if (rise > 0) return flags;
        const float stepped = lift ? lifted : 0;
        const float snap = wasGrounded ? controller_.stepOffset +
                                             glm::length(horizontal) *
                                                 std::tan(std::min(controller_.slopeLimit, kSteepestSnap) * kDegToRad)
                                       : 0;
        const float drop = stepped + fall;
        const Contact floor = Sweep(position, -kUp * (drop + snap));
        if (!floor.hit) {
            position.y -= drop;
            return flags;
        }
        const float descent = std::max(floor.distance - skin, 0.0f);
        if (StandsOn(floor, position)) {
            position.y -= descent;
            grounded = true;
            landing = floor.point.y;
            flags = flags | CollisionFlags::Below;
        } else if (floor.distance <= drop + skin) {
            // Too steep to stand on: the rest of the fall runs down along it.
            position.y -= descent;
            Vec3 rest = -kUp * (drop - descent);
            rest -= floor.normal * glm::dot(rest, floor.normal);
            Slide(position, rest, flags);
        } else {
            // Nothing to snap onto: a steep face below is no ground.
            position.y -= drop;
        }
        return flags;
    }

    /// From the capsule's centre down to its lowest point.
    float BottomOffset() const {
        btVector3 min;
        btVector3 max;
        self_.shape->getAabb(btTransform::getIdentity(), min, max);
        return -min.y();
    }

private:
    CharacterController& controller_;
    PhysicsWorld& world_;
    ColliderBody& self_;
};

}  // namespace

CollisionFlags CharacterController::Move(Vec3 displacement) {
    if (!IsActiveAndEnabled() || !body_->placed) return CollisionFlags::None;
    ColliderBody& self = *body_;
    self.Sync();

    const Vec3 start = ToVec3(self.Pose().getOrigin());
    Vec3 position = start;
    bool grounded = false;
    Mover mover(*this, PhysicsWorld::Get(), self);
    flags_ = mover.Move(position, displacement, grounded_, grounded);
    grounded_ = grounded;

    SceneObject& object = Object();
    object.SetPosition(position - center.Get() * object.WorldScale());
    // The sweeps left the collision object wherever they last looked.
    self.version = 0;
    self.Sync();
    const float delta = Time::Delta();
    velocity_ = delta > 0 ? (position - start) / delta : Vec3();
    return flags_;
}
