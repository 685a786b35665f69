/*
 * Turns joint components into Bullet constraints. Activation only lists a joint;
 * `LinkPendingJoints` later builds the constraint once the bodies it needs are placed, and passes
 * over joints that already have one. A joint that cannot link yet stays listed and is tried again
 * on the next call. One world frame, made from the anchor and axes, is expressed in each body's
 * space, so the pose at linking becomes the rest pose.
 */
#include "engine/physics/Joint.h"

#include "engine/physics/PhysicsWorld.h"

namespace {

/// A frame whose first axis is `along`, and whose second lies as near `beside` as it can.
btMatrix3x3 Basis(Vec3 along, Vec3 beside) {
    const Vec3 x = Normalized(along) == Vec3(0) ? kRight : Normalized(along);
    Vec3 y = beside - x * glm::dot(beside, x);
    // With `beside` parallel to `along`, nothing is left to normalise, so up takes its place, or
    // forward when `along` is itself nearly vertical.
    if (SqrLength(y) < 1e-8f) y = std::abs(x.y) < 0.9f ? kUp - x * x.y : kForward - x * x.z;
    y = Normalized(y);
    const Vec3 z = glm::cross(x, y);
    // The constructor takes rows, so the axes end up as columns.
    return {x.x, y.x, z.x, x.y, y.y, z.y, x.z, y.z, z.z};
}

std::unique_ptr<btTypedConstraint> MakeConstraint(Joint& joint, btRigidBody& a, btRigidBody& b, const btTransform& inA,
                                                  const btTransform& inB) {
    if (auto* hinge = dynamic_cast<HingeJoint*>(&joint)) {
        // The hinge turns about the frames' third axis.
        const btMatrix3x3 turn(0, 0, 1, 0, 1, 0, -1, 0, 0);
        auto constraint = std::make_unique<btHingeConstraint>(a, b, btTransform(inA.getBasis() * turn, inA.getOrigin()),
                                                              btTransform(inB.getBasis() * turn, inB.getOrigin()));
        if (hinge->useLimits) constraint->setLimit(hinge->minAngle * kDegToRad, hinge->maxAngle * kDegToRad);
        return constraint;
    }
    if (auto* shoulder = dynamic_cast<CharacterJoint*>(&joint)) {
        auto constraint = std::make_unique<btConeTwistConstraint>(a, b, inA, inB);
        // Limits of -20 and 70 give 70 both ways.
        const float twist = std::max(std::abs(shoulder->lowTwistLimit), std::abs(shoulder->highTwistLimit));
        constraint->setLimit(shoulder->swing1Limit * kDegToRad, shoulder->swing2Limit * kDegToRad, twist * kDegToRad);
        return constraint;
    }
    return std::make_unique<btFixedConstraint>(a, b, inA, inB);
}

}  // namespace

Joint::Joint() : link_(std::make_unique<JointLink>()) {}

Joint::~Joint() {
    // `joints` holds plain pointers, so a destroyed joint must not stay listed.
    if (PhysicsWorld* world = PhysicsWorld::IfExists()) world->UnlistJoint(*this);
}

void Joint::OnActivated() {
    PhysicsWorld::Get().ListJoint(*this);
}

void Joint::OnDeactivated() {
    if (PhysicsWorld* world = PhysicsWorld::IfExists()) world->UnlistJoint(*this);
}

bool Joint::IsLinked() const {
    return link_->constraint != nullptr;
}

void PhysicsWorld::LinkPendingJoints() {
    for (Joint* joint : joints) {
        JointLink& link = *joint->link_;
        if (link.constraint) continue;
        const Ref<Rigidbody> own = joint->Object().Get<Rigidbody>();
        if (!own || !own->body_->placed) continue;
        Rigidbody* other = joint->connectedBody.Get();
        // A body that has gone leaves the joint slack; it does not pin it to the world instead.
        const bool connectedGone = !other && joint->connectedBody.Life().slot != 0;
        if (connectedGone || (other && (!other->body_->placed || other == own.Get()))) continue;

        btRigidBody& a = *own->body_->body;
        btRigidBody& b = other ? *other->body_->body : btTypedConstraint::getFixedBody();
        const SceneObject& object = joint->Object();
        const Vec3 beside = dynamic_cast<CharacterJoint*>(joint)
                                ? static_cast<CharacterJoint*>(joint)->swingAxis
                                : (std::abs(Normalized(joint->axis).y) < 0.9f ? kUp : kForward);
        const btTransform inWorld(Basis(object.DirectionToWorld(joint->axis), object.DirectionToWorld(beside)),
                                  ToBt(object.PointToWorld(joint->anchor)));
        const btTransform inA = a.getWorldTransform().inverse() * inWorld;
        // The fixed body sits at the world's origin, so the world frame serves as its local one.
        // For unrotated bodies at heights 2 and 0 with the anchor at height 1, the frames lie at
        // -1 and 1.
        const btTransform inB = other ? b.getWorldTransform().inverse() * inWorld : inWorld;

        link.constraint = MakeConstraint(*joint, a, b, inA, inB);
        link.a = own.Get();
        link.b = other;
        // Bullet's flag asks whether to disable collisions, hence the negation.
        world->addConstraint(link.constraint.get(), !joint->enableCollision);
    }
}
