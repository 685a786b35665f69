#include "gameplay/player/ManualMover.h"

#include <cmath>

#include "core/GameLayers.h"
#include "core/joysticks/CanvasController.h"
#include "core/joysticks/JumpJoystick.h"
#include "engine/animation/Animator.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/ui/Joystick.h"
#include "gameplay/characters/Character.h"
#include "gameplay/characters/CharacterProperty.h"
#include "gameplay/player/TriggerStream.h"

const int ManualMover::kJump = AnimatorHash("Jump");
const int ManualMover::kIsJumping = AnimatorHash("IsJumping");
const int ManualMover::kFall = AnimatorHash("Fall");

namespace {

/// A gravity shorter than this has no direction.
constexpr float kNoGravity = 1e-5f;

}  // namespace

ManualMover::ManualMover(::Character& character)
    : MoveBehaviour(character), _transform(&character.Object()), _waterLayer(Layers::kWater) {
    _cameraTransform = Camera();
    // The node owns these: a dropped graph leaves no listener behind.
    TriggerStream& stream = TriggerStream::Of(character.Object());
    stream.Entered.Subscribe(this, &ManualMover::OnTriggerEnter);
    stream.Exited.Subscribe(this, &ManualMover::OnTriggerExit);
}

Ref<SceneObject> ManualMover::Camera() {
    if (!_cameraTransform) {
        if (const Ref<::Camera> main = ::Camera::Main()) _cameraTransform = &main->Object();
    }
    return _cameraTransform;
}

void ManualMover::OnTriggerEnter(Ref<Collider> other) {
    if (!other || other->Object().Layer() != _waterLayer) return;
    _isInWater = true;
    _waterStateChangeThisFrame = true;
}

void ManualMover::OnTriggerExit(Ref<Collider> other) {
    if (!other || other->Object().Layer() != _waterLayer) return;
    _isInWater = false;
    _waterStateChangeThisFrame = true;
}

bool ManualMover::IsGrounded() const {
    return motionController && motionController->IsGrounded();
}

void ManualMover::Update() {
    Move();
    UpdateFalling();
}

void ManualMover::Move() {
    Vec3 displacement = CalculateSpeed();
    ApplyJump();
    ApplyGravity(displacement);
    if (motionController && motionController->Enabled()) motionController->Move(displacement);
    const bool moved = Character().CanMove() && Vec3(displacement.x, 0, displacement.z) != Vec3(0);
    SetMoving(moved);
}

Vec3 ManualMover::CalculateSpeed() {
    if (!Character().CanMove()) return Vec3(0);
    const Ref<Joystick> stick = Joystick::Named(Quenda::Crandle::CanvasController::kMovement);
    if (!stick) return Vec3(0);
    const float x = stick->Horizontal();
    const float y = stick->Vertical();
    if (x * x + y * y < kDeadZone) return Vec3(0);
    // 0 is straight up the stick, clockwise positive, as the camera's yaw is.
    float heading = glm::degrees(std::atan2(x, y));
    if (const Ref<SceneObject> camera = Camera()) heading += camera->Euler().y;
    return FromEuler({0, heading, 0}) * kForward * Character().Speed() * Time::Delta();
}

void ManualMover::ApplyJump() {
    if (!JumpJoystick::IsJumpPressed || !IsGrounded()) return;
    const Vec3 gravity = Physics::Gravity();
    const Vec3 down = glm::length(gravity) > kNoGravity ? glm::normalize(gravity) : Vec3(0);
    const float power = Character().CharacterProperty ? Character().CharacterProperty->JumpPower() : 0;
    _velocity = -down * power;
    if (const Ref<Animator> animator = Character().AliveAnimator()) {
        animator->SetTrigger(kJump);
        animator->SetBool(kIsJumping, true);
    }
    isJumping = true;
}

void ManualMover::ApplyGravity(Vec3& displacement) {
    if (IsGrounded()) {
        _velocity = {ClampGravity(_velocity.x), ClampGravity(_velocity.y), ClampGravity(_velocity.z)};
    } else {
        const float scale = Character().CharacterProperty ? Character().CharacterProperty->GravityMultiplier() : 1;
        _velocity += Physics::Gravity() * scale * Time::Delta();
    }
    displacement += _velocity * Time::Delta();
}

bool ManualMover::InJumpState() const {
    const Ref<Animator> animator = Character().AliveAnimator();
    if (!animator) return false;
    return animator->CurrentStateInfo().IsTag(kJump) || animator->NextStateInfo().IsTag(kJump);
}

void ManualMover::UpdateFalling() {
    if (!motionController || !motionController->Enabled()) return;
    if (IsGrounded()) {
        Land();
        firstFallingTimestamp.reset();
        return;
    }
    if (!InJumpState() && !isTriggerCalled && !isJumping) {
        const double now = Time::Now();
        if (!firstFallingTimestamp) {
            firstFallingTimestamp = now;
            Land();
        } else if (now - *firstFallingTimestamp < fallingTime) {
            Land();
        } else {
            if (const Ref<Animator> animator = Character().AliveAnimator()) animator->SetTrigger(kFall);
            isTriggerCalled = true;
        }
        return;
    }
    if (const Ref<Animator> animator = Character().AliveAnimator()) animator->SetBool(kIsJumping, true);
    firstFallingTimestamp.reset();
}

void ManualMover::Land() {
    if (const Ref<Animator> animator = Character().AliveAnimator()) animator->SetBool(kIsJumping, false);
    isJumping = false;
    isTriggerCalled = false;
}

void ManualMover::SetMoving(bool moved) {
    MoveBehaviour::SetMoving(moved);
    _waterStateChangeThisFrame = false;
}
