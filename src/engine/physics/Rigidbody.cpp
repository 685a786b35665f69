/*
 * Gives a scene object a Bullet rigid body and keeps the two poses in agreement. Rigidbody stores
 * the settings and passes them to its RigidbodyBody, which owns the btRigidBody and borrows a
 * shape from a collider on the same object. SyncIn carries an outside move of the object into
 * Bullet, and WriteBack carries the simulated pose back; both do nothing until the body is placed
 * in the world. Mass, inertia, the kinematic flag and the frozen axes depend on one another, so
 * changes to them go through ApplyMassProperties.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/time/Time.h"

namespace {

/// Stands in for the shape of a body with none, or with one that cannot turn (a mesh), in units.
constexpr float kStandInRadius = 0.5f;
// Floor for the mass of a dynamic body. Bullet takes a mass of zero to mean an immovable body, so
// a mass of 0 becomes 0.0001 here.
constexpr float kLightest = 1e-4f;

}  // namespace

// RigidbodyBody

RigidbodyBody::RigidbodyBody(Rigidbody& owner) : owner(owner), serial(PhysicsWorld::Get().nextSerial++) {
    // Rigidbody declares body_ last, so the settings read here already hold their defaults. There
    // is no motion state (nullptr): SyncIn and WriteBack move the poses instead.
    btRigidBody::btRigidBodyConstructionInfo info(owner.mass_, nullptr, &empty);
    body = std::make_unique<btRigidBody>(info);
    body->setUserPointer(nullptr);
    body->setDamping(owner.drag_, owner.angularDrag_);
    boundShape = &empty;
}

RigidbodyBody::~RigidbodyBody() {
    if (PhysicsWorld* world = PhysicsWorld::IfExists()) world->Unplace(*this);
    ReleaseShape();
}

// Picks the collider, links it both ways and hands its shape to Bullet. Safe to repeat: with the
// same collider and shape it only refreshes the user pointer and the trigger flag.
void RigidbodyBody::BindShape() {
    Collider* chosen = nullptr;
    for (Component* component : owner.Object().Components()) {
        auto* collider = dynamic_cast<Collider*>(component);
        if (!collider || !collider->Life().IsAlive()) continue;
        // A solid collider replaces a trigger, but never another solid one. With trigger A, solid
        // B and solid C, A is taken first, B replaces it, and the loop ends before C.
        if (!chosen || (chosen->isTrigger && !collider->isTrigger)) chosen = collider;
        if (!chosen->isTrigger) break;
    }
    ColliderBody* wanted = chosen ? chosen->body_.get() : nullptr;
    PhysicsWorld& world = PhysicsWorld::Get();
    if (wanted != shapeOwner) {
        ReleaseShape();
        shapeOwner = wanted;
        if (wanted) {
            wanted->rigidbody = &owner;
            world.moversStale = true;
            wanted->RefreshShape();
            // Its own stand-in leaves the world: the body is what others meet now.
            if (wanted->placed) {
                wanted->placed = false;
                world.world->removeCollisionObject(&wanted->object);
            }
        }
    }
    const btCollisionShape* shape = shapeOwner && shapeOwner->shape ? shapeOwner->shape.get() : &empty;
    body->setUserPointer(shapeOwner);
    const int flags = body->getCollisionFlags() & ~btCollisionObject::CF_NO_CONTACT_RESPONSE;
    body->setCollisionFlags(shapeOwner && shapeOwner->trigger ? flags | btCollisionObject::CF_NO_CONTACT_RESPONSE
                                                              : flags);
    // The trigger flag is set before this return, so a change of it takes effect even when the
    // shape stays the same.
    if (shape == boundShape) return;
    boundShape = shape;
    body->setCollisionShape(const_cast<btCollisionShape*>(shape));
    ApplyMassProperties();
    if (placed) {
        // Cached pairs hold contact algorithms chosen for the old shape, so they are dropped and
        // built afresh for the new one.
        world.broadphase->getOverlappingPairCache()->cleanProxyFromPairs(body->getBroadphaseHandle(),
                                                                         world.dispatcher.get());
    }
}

void RigidbodyBody::ReleaseShape() {
    if (!shapeOwner) return;
    // Both links are cut before UpdatePlacement runs, so the collider is no longer tied to this
    // body when its own place in the world is decided.
    ColliderBody& released = *shapeOwner;
    shapeOwner = nullptr;
    released.rigidbody = nullptr;
    if (PhysicsWorld* world = PhysicsWorld::IfExists()) world->moversStale = true;
    body->setUserPointer(nullptr);
    boundShape = &empty;
    body->setCollisionShape(&empty);
    // Back in the world on its own, when it still belongs there.
    if (PhysicsWorld* world = PhysicsWorld::IfExists()) {
        world->UpdatePlacement(released);
        released.Sync();
    }
}

void RigidbodyBody::ApplyMassProperties() {
    int flags = body->getCollisionFlags();
    if (owner.kinematic_) {
        // Zero mass makes Bullet mark the body static. The flags were read before that, so writing
        // them back leaves it kinematic instead.
        body->setMassProps(0, btVector3(0, 0, 0));
        body->setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        body->setActivationState(DISABLE_DEACTIVATION);
    } else {
        const float mass = std::max(owner.mass_, kLightest);
        btVector3 inertia(0, 0, 0);
        if (boundShape->isConvex()) {
            boundShape->calculateLocalInertia(mass, inertia);
        } else {
            // A triangle mesh has no inertia of its own, so that of a solid sphere is used: a mass
            // of 2 gives 0.4 * 2 * 0.5 * 0.5 = 0.2 about each axis.
            inertia.setValue(1, 1, 1);
            inertia *= 0.4f * mass * kStandInRadius * kStandInRadius;
        }
        body->setCollisionFlags(flags & ~btCollisionObject::CF_KINEMATIC_OBJECT);
        body->setMassProps(mass, inertia);
        // Bullet's setActivationState will not leave DISABLE_DEACTIVATION, so a body that was
        // kinematic has to be forced out of it before it can sleep again.
        if (body->getActivationState() == DISABLE_DEACTIVATION) body->forceActivationState(ACTIVE_TAG);
        body->activate(true);
    }
    body->updateInertiaTensor();
    // Gives 0 for a frozen axis and 1 for a free one. FreezePositionY | FreezeRotationY is 18, so
    // both factors become (1, 0, 1).
    const auto frozen = [&](RigidbodyConstraints axis) {
        return (static_cast<uint8_t>(owner.constraints_) & static_cast<uint8_t>(axis)) ? 0.0f : 1.0f;
    };
    using C = RigidbodyConstraints;
    body->setLinearFactor({frozen(C::FreezePositionX), frozen(C::FreezePositionY), frozen(C::FreezePositionZ)});
    body->setAngularFactor({frozen(C::FreezeRotationX), frozen(C::FreezeRotationY), frozen(C::FreezeRotationZ)});
}

// The flag matters when the body is added to the world, which otherwise gives it the world's
// gravity; setGravity covers the body as it is now.
void RigidbodyBody::ApplyGravityFlag() {
    const int flags = body->getFlags();
    if (owner.useGravity_) {
        body->setFlags(flags & ~BT_DISABLE_WORLD_GRAVITY);
        body->setGravity(ToBt(PhysicsWorld::Get().gravity));
    } else {
        body->setFlags(flags | BT_DISABLE_WORLD_GRAVITY);
        body->setGravity(btVector3(0, 0, 0));
    }
}

Vec3 RigidbodyBody::ShapeCenterOffset() const {
    return shapeOwner ? shapeOwner->owner.center.Get() * owner.Object().WorldScale() : Vec3();
}

btTransform RigidbodyBody::Pose() const {
    const SceneObject& o = owner.Object();
    const Quat rotation = o.Rotation();
    return ToBt(o.Position() + rotation * ShapeCenterOffset(), rotation);
}

void RigidbodyBody::SyncIn() {
    if (!placed) return;
    if (!shapeOwner || !shapeOwner->shape || shapeOwner->shape.get() != boundShape) BindShape();
    const uint32_t now = owner.Object().TransformVersion();
    if (now == version) return;
    version = now;
    const btTransform pose = Pose();
    body->setWorldTransform(pose);
    // A kinematic body keeps its old interpolation transform: Bullet derives its velocity from the
    // difference during the step, and pushes others with it.
    if (!owner.kinematic_) {
        // Moved from outside: it goes there at once, keeping its speed.
        body->setInterpolationWorldTransform(pose);
        body->activate(true);
    }
    PhysicsWorld::Get().world->updateSingleAabb(body.get());
}

// Undoes Pose: with an unrotated body at (0, 5, 0) and a centre offset of (0, 1, 0), the object
// goes to (0, 4, 0). Returns whether the object was written to.
bool RigidbodyBody::WriteBack() {
    if (!placed || owner.kinematic_ || !body->isActive()) return false;
    const btTransform& pose = body->getWorldTransform();
    const Quat rotation = ToQuat(pose.getRotation());
    SceneObject& o = owner.Object();
    o.SetRotation(rotation);
    o.SetPosition(ToVec3(pose.getOrigin()) - rotation * ShapeCenterOffset());
    return true;
}

// Rigidbody

Rigidbody::Rigidbody() : body_(std::make_unique<RigidbodyBody>(*this)) {}

// Defined here because unique_ptr needs the complete RigidbodyBody to delete it, and the header
// only declares it.
Rigidbody::~Rigidbody() = default;

void Rigidbody::OnActivated() {
    PhysicsWorld::Get().Place(*body_);
}

void Rigidbody::OnDeactivated() {
    if (PhysicsWorld* world = PhysicsWorld::IfExists()) world->Unplace(*body_);
}

void Rigidbody::OnDisposed() {
    OnDeactivated();
}

void Rigidbody::SetMass(float mass) {
    mass_ = mass;
    body_->ApplyMassProperties();
}

void Rigidbody::SetKinematic(bool kinematic) {
    if (kinematic_ == kinematic) return;
    kinematic_ = kinematic;
    if (!body_->placed) return body_->ApplyMassProperties();
    // The world sorts bodies into moving and still ones as they are added.
    btDiscreteDynamicsWorld& world = *PhysicsWorld::Get().world;
    world.removeRigidBody(body_->body.get());
    // Must come between removal and adding, since Bullet reads the kinematic flag while adding the
    // body.
    body_->ApplyMassProperties();
    if (!kinematic) body_->body->setInterpolationWorldTransform(body_->body->getWorldTransform());
    world.addRigidBody(body_->body.get());
    body_->ApplyGravityFlag();
}

void Rigidbody::SetUseGravity(bool useGravity) {
    useGravity_ = useGravity;
    body_->ApplyGravityFlag();
    body_->body->activate(true);
}

void Rigidbody::SetDrag(float linear, float angular) {
    drag_ = linear;
    angularDrag_ = angular;
    // Damping is the share of speed lost per second, so 0.05 leaves 95 percent after one second.
    // Larger values are cut to 1, though the fields keep what was given.
    body_->body->setDamping(std::clamp(linear, 0.0f, 1.0f), std::clamp(angular, 0.0f, 1.0f));
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    constraints_ = constraints;
    body_->ApplyMassProperties();
}

Vec3 Rigidbody::Velocity() const {
    return ToVec3(body_->body->getLinearVelocity());
}

void Rigidbody::SetVelocity(Vec3 velocity) {
    // Bullet does not apply the factor to a velocity set directly. With Y frozen, (3, 4, 0)
    // becomes (3, 0, 0).
    body_->body->setLinearVelocity(ToBt(velocity) * body_->body->getLinearFactor());
    body_->body->activate(true);
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
    // Acting at the centre of mass makes the arm zero, so the force adds no turning.
    AddForceAtPosition(force, ToVec3(body_->body->getCenterOfMassPosition()), mode);
}

void Rigidbody::AddForceAtPosition(Vec3 force, Vec3 position, ForceMode mode) {
    if (kinematic_) return;
    btRigidBody& body = *body_->body;
    const btVector3 arm = ToBt(position) - body.getCenterOfMassPosition();
    const float mass = std::max(mass_, kLightest);
    switch (mode) {
        case ForceMode::Force: body.applyForce(ToBt(force), arm); break;
        // Multiplying by the mass cancels Bullet's division by it: 3 on a mass of 2 is a force of
        // 6, which accelerates the body by 3 again.
        case ForceMode::Acceleration: body.applyForce(ToBt(force * mass), arm); break;
        case ForceMode::Impulse: body.applyImpulse(ToBt(force), arm); break;
        case ForceMode::VelocityChange: body.applyImpulse(ToBt(force * mass), arm); break;
    }
    body.activate(true);
}

void Rigidbody::AddTorque(Vec3 torque, ForceMode mode) {
    if (kinematic_) return;
    btRigidBody& body = *body_->body;
    switch (mode) {
        case ForceMode::Force: body.applyTorque(ToBt(torque)); break;
        case ForceMode::Impulse: body.applyTorqueImpulse(ToBt(torque)); break;
        case ForceMode::Acceleration:
        case ForceMode::VelocityChange: {
            // Whatever the body's build: straight into its turning speed.
            const btVector3 change = ToBt(torque) * body.getAngularFactor();
            if (mode == ForceMode::VelocityChange) {
                body.setAngularVelocity(body.getAngularVelocity() + change);
            } else {
                // One step's worth of the acceleration is added at once, rather than gathered as a
                // torque until the step.
                body.setAngularVelocity(body.getAngularVelocity() + change * Time::kPhysicsStep);
            }
            break;
        }
    }
    body.activate(true);
}

bool Rigidbody::IsSleeping() const {
    return body_->placed && !kinematic_ && !body_->body->isActive();
}

void Rigidbody::Sleep() {
    if (kinematic_) return;
    // Speeds are cleared first, so that the body does not resume its old motion when woken.
    body_->body->setLinearVelocity(btVector3(0, 0, 0));
    body_->body->setAngularVelocity(btVector3(0, 0, 0));
    body_->body->setActivationState(ISLAND_SLEEPING);
}
