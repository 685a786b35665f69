#pragma once

#include <cstdint>
#include <memory>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

class Collider;
struct RigidbodyBody;

/// Axes that a body may not move along or turn about.
enum class RigidbodyConstraints : uint8_t {
    None = 0,
    FreezePositionX = 1,
    FreezePositionY = 2,
    FreezePositionZ = 4,
    FreezeRotationX = 8,
    FreezeRotationY = 16,
    FreezeRotationZ = 32,
    FreezePosition = 7,
    FreezeRotation = 56,
    FreezeAll = 63,
};

constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<uint8_t>(a) | static_cast<uint8_t>(b));
}

enum class ForceMode {
    /// Newtons, over one physics step.
    Force,
    /// Units per second squared whatever the mass, over one physics step.
    Acceleration,
    /// At once, in newton seconds.
    Impulse,
    /// At once, in units per second whatever the mass.
    VelocityChange,
};

/// Moves its object by simulation. Its shape is the first solid collider on the same object (the first trigger when
/// there is none). A kinematic body follows its object and pushes dynamic ones; a dynamic one writes its place back to
/// its object after each physics step, and is moved there again when something else moves the object.
class Rigidbody : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    /// Kilograms.
    float Mass() const { return mass_; }
    void SetMass(float mass);
    bool IsKinematic() const { return kinematic_; }
    void SetKinematic(bool kinematic);
    bool UseGravity() const { return useGravity_; }
    void SetUseGravity(bool useGravity);
    /// Slowing of movement and of turning, per second.
    void SetDrag(float linear, float angular);
    RigidbodyConstraints Constraints() const { return constraints_; }
    void SetConstraints(RigidbodyConstraints constraints);

    /// Units per second.
    Vec3 Velocity() const;
    void SetVelocity(Vec3 velocity);

    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    /// A force at a world point, which turns the body as well.
    void AddForceAtPosition(Vec3 force, Vec3 position, ForceMode mode = ForceMode::Force);

    /// A body at rest for a while sleeps until something touches it or a force wakes it.
    bool IsSleeping() const;
    void Sleep();

protected:
    void OnActivated() override;
    void OnDeactivated() override;
    void OnDisposed() override;

private:
    friend class Collider;
    friend struct ColliderBody;
    friend class Physics;
    friend struct RigidbodyBody;
    friend struct PhysicsWorld;
    friend class Joint;

    float mass_ = 1;
    bool kinematic_ = false;
    bool useGravity_ = true;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
    std::unique_ptr<RigidbodyBody> body_;
};
