#pragma once

#include <algorithm>
#include <optional>

#include "engine/math/Math.h"
#include "gameplay/ai/MoveBehaviour.h"

class SceneObject;

class Collider;

/// The user's character's one node: turns the movement stick into motion relative to the camera, and handles the
/// jump button, gravity, falling and landing. Stepped even while the character cannot move, when only gravity and
/// landing apply.
class ManualMover : public MoveBehaviour {
public:
    static const int kJump;
    static const int kIsJumping;
    static const int kFall;
    /// Seconds in the air, off a step or down a slope, before it counts as a fall.
    static constexpr float fallingTime = 0.2f;
    /// Squared stick deflection below which the stick counts as untouched (about 0.316).
    static constexpr float kDeadZone = 0.1f;
    /// The fastest the character presses into the ground, units a second.
    static constexpr float kMaxPress = 9.8f;

    explicit ManualMover(::Character& character);

    void Update() override;
    void Move() override;
    void SetMoving(bool moved) override;
    bool IsGrounded() const;
    static float ClampGravity(float value) { return std::max(value, -kMaxPress); }

    bool IsJumping() const { return isJumping; }
    bool IsInWater() const { return _isInWater; }
    Vec3 Velocity() const { return _velocity; }

private:
    Vec3 CalculateSpeed();
    void ApplyJump();
    void ApplyGravity(Vec3& displacement);
    void UpdateFalling();
    void Land();
    void PlayFootsteps(bool moved);
    void SetCanRoll(bool canRoll);
    bool InJumpState() const;
    void OnTriggerEnter(Ref<Collider> other);
    void OnTriggerExit(Ref<Collider> other);
    Ref<SceneObject> Camera();

    Ref<SceneObject> _transform;
    Ref<SceneObject> _cameraTransform;
    float _turnSmoothVelocity = 0;
    Vec3 _velocity{0};
    bool isJumping = false;
    bool isTriggerCalled = false;
    std::optional<double> firstFallingTimestamp;
    int _waterLayer;
    bool _isInWater = false;
    bool _waterStateChangeThisFrame = false;
};
