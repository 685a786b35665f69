#pragma once

#include <memory>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

class Rigidbody;
struct JointLink;

/// Holds the body on its object to `connectedBody`, or to its place in the world when there is none. It takes hold
/// when both bodies are in the world, at the pose they have then, and lets go when either leaves.
class Joint : public Component {
public:
    Ref<Rigidbody> connectedBody;
    /// Where it holds, in its object's space.
    Vec3 anchor;
    /// The turning axis, in its object's space.
    Vec3 axis = kRight;
    /// Whether the two joined bodies still collide with each other.
    bool enableCollision = false;
    /// Kept for the ragdoll set-up; the solver always corrects drift.
    bool enableProjection = false;
    bool enablePreprocessing = true;

    Joint();
    ~Joint() override;

    /// Whether it holds now.
    bool IsLinked() const;

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    friend struct JointLink;
    friend struct PhysicsWorld;

    std::unique_ptr<JointLink> link_;
};

/// Turns about `axis` only, within the limits when they are used.
class HingeJoint : public Joint {
public:
    bool useLimits = false;
    /// Degrees.
    float minAngle = -45;
    float maxAngle = 45;
};

/// A shoulder or a hip: swings within a cone about `axis` and twists about it within limits.
class CharacterJoint : public Joint {
public:
    Vec3 swingAxis = kUp;
    /// Degrees. The twist is symmetric: the larger of the two bounds it both ways.
    float lowTwistLimit = -20;
    float highTwistLimit = 70;
    float swing1Limit = 40;
    float swing2Limit = 40;
};

/// Holds the two bodies together as one.
class FixedJoint : public Joint {};
