/*
 * Keeps a collider's body listed in the physics world from activation until deactivation or
 * disposal, and answers spatial queries from that body. `ClosestPoint` works from the shape and
 * scale stored in the body, not from the collider's fields, so an edited field has no effect until
 * the body takes it up. Outside the world, bounds are empty and a point comes back unchanged.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorld.h"

Collider::Collider() : body_(std::make_unique<ColliderBody>(*this)) {}

Collider::~Collider() {
    // Derived parts are already gone here, so the virtual calls inside reach this class's
    // versions.
    OnDisposed();
}

void Collider::OnActivated() {
    PhysicsWorld::Get().List(*body_);
}

void Collider::OnDeactivated() {
    if (PhysicsWorld* world = PhysicsWorld::IfExists()) world->Unlist(*body_);
}

void Collider::OnDisposed() {
    if (!body_) return;
    OnDeactivated();
    // The body must not keep a shape that goes with this collider.
    if (body_->rigidbody) body_->rigidbody->body_->ReleaseShape();
}

bool Collider::IsInWorld() const {
    return body_ && body_->listed;
}

bool Collider::IsMover() const {
    if (body_->trigger || body_->rigidbody) return true;
    // The stored flag spares listed colliders the cast.
    return body_->listed ? body_->controller : dynamic_cast<const CharacterController*>(this) != nullptr;
}

Bounds Collider::WorldBounds() const {
    if (!IsInWorld()) return Bounds::Empty();
    const btBroadphaseProxy* proxy = body_->Active().getBroadphaseHandle();
    if (!proxy) return Bounds::Empty();
    return {ToVec3(proxy->m_aabbMin), ToVec3(proxy->m_aabbMax)};
}

Vec3 Collider::ClosestPoint(Vec3 point) const {
    if (!IsInWorld()) return point;
    const btTransform& pose = body_->Active().getWorldTransform();
    const Vec3 origin = ToVec3(pose.getOrigin());
    const Quat rotation = ToQuat(pose.getRotation());
    const Vec3 local = glm::conjugate(rotation) * (point - origin);
    const ColliderShape& shape = body_->built;
    const Vec3 scale = body_->builtScale;
    Vec3 nearest = local;
    switch (shape.kind) {
        case ColliderShape::Kind::Box: {
            // A mirrored scale would otherwise swap the clamp's bounds.
            const Vec3 half = glm::abs(shape.size * scale) * 0.5f;
            nearest = glm::clamp(local, -half, half);
            break;
        }
        case ColliderShape::Kind::Sphere: {
            const float radius = shape.radius * std::max({scale.x, scale.y, scale.z});
            if (SqrLength(local) > radius * radius) nearest = Normalized(local) * radius;
            break;
        }
        case ColliderShape::Kind::Capsule: {
            const int axis = std::clamp(shape.direction, 0, 2);
            const float radius = shape.radius * std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
            // Half the length of the segment between the cap centres. Height 2 and radius 0.5 at
            // scale 1 give 0.5; a capsule shorter than its diameter gives 0 and acts as a sphere.
            const float reach = std::max(shape.height * scale[axis] * 0.5f - radius, 0.0f);
            Vec3 core;
            core[axis] = std::clamp(local[axis], -reach, reach);
            if (SqrLength(local - core) > radius * radius) nearest = core + Normalized(local - core) * radius;
            break;
        }
        // Already in world space, so it skips the conversion below.
        case ColliderShape::Kind::Mesh: return WorldBounds().ClosestPoint(point);
    }
    return origin + rotation * nearest;
}
