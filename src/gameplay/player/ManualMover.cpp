/*
 * Moves the user's character one frame at a time. Update runs Move, which adds the stick's step to
 * the fall or jump velocity and hands the sum to the motion controller, and then UpdateFalling,
 * which reads the grounded state after that move to drive the jump and fall animation. _velocity
 * carries over between frames, while the stick's part is computed afresh. Water triggers set two
 * flags that help pick the sounds; SetMoving clears the change flag at the end of a move.
 */
#include "gameplay/player/ManualMover.h"

#include <cmath>

#include "combat/characters/Player.h"
#include "core/GameLayers.h"
#include "core/camera/CameraController.h"
#include "core/flow/GameManager.h"
#include "core/joysticks/CanvasController.h"
#include "core/joysticks/JumpJoystick.h"
#include "core/sound/SoundData.h"
#include "core/sound/SoundManager.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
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

void PlayFx(AudioClipPtr clip) {
    if (const Ref<SoundManager> sound = SoundManager::Instance(); sound && clip) sound->PlayFxSound(clip);
}

}  // namespace

void ManualMover::SetCanRoll(bool canRoll) {
    if (const Ref<Player> player = Ref<::Character>(&Character()).As<Player>()) player->SetCanRoll(canRoll);
}

ManualMover::ManualMover(::Character& character)
    : MoveBehaviour(character), _transform(&character.Object()), _waterLayer(Layers::kWater) {
    _cameraTransform = Camera();
    // The node owns these: a dropped graph leaves no listener behind.
    TriggerStream& stream = TriggerStream::Of(character.Object());
    stream.Entered.Subscribe(this, &ManualMover::OnTriggerEnter);
    stream.Exited.Subscribe(this, &ManualMover::OnTriggerExit);
}

Ref<SceneObject> ManualMover::Camera() {
    if (_cameraTransform) return _cameraTransform;
    const Ref<CameraController> gameplay = GameManager::Instance ? GameManager::Instance->mainCamera : nullptr;
    if (gameplay && gameplay->Camera()) {
        _cameraTransform = &gameplay->Camera()->Object();
    } else if (const Ref<::Camera> main = ::Camera::Main()) {
        _cameraTransform = &main->Object();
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
    // ApplyJump must precede ApplyGravity, which turns the velocity it sets into this frame's
    // displacement.
    ApplyJump();
    ApplyGravity(displacement);
    if (motionController && motionController->Enabled()) motionController->Move(displacement);
    // Height is left out, so falling straight down does not count as walking.
    const bool moved = Character().CanMove() && Vec3(displacement.x, 0, displacement.z) != Vec3(0);
    SetMoving(moved);
}

Vec3 ManualMover::CalculateSpeed() {
    if (!Character().CanMove()) return Vec3(0);
    const Ref<Joystick> stick = Joystick::Named(Quenda::Crandle::CanvasController::kMovement);
    if (!stick) return Vec3(0);
    const float x = stick->Horizontal();
    const float y = stick->Vertical();
    // A push of (0.2, 0.2) gives 0.08 and is ignored; (0.3, 0.2) gives 0.13 and moves.
    if (x * x + y * y < kDeadZone) return Vec3(0);
    // 0 is straight up the stick, clockwise positive, as the camera's yaw is.
    // Rolling is offered only while the stick points forward.
    SetCanRoll(y > 0);
    // Stick full right is atan2(1, 0), 90 degrees; with the camera at yaw 30 the character heads
    // to 120. The length of the step comes from Speed and the frame time, not from how far the
    // stick is pushed.
    float heading = glm::degrees(std::atan2(x, y));
    if (const Ref<SceneObject> camera = Camera()) heading += camera->Euler().y;
    return FromEuler({0, heading, 0}) * kForward * Character().Speed() * Time::Delta();
}

void ManualMover::ApplyJump() {
    if (!JumpJoystick::IsJumpPressed || !IsGrounded()) return;
    const Vec3 gravity = Physics::Gravity();
    // With gravity (0, -9.81, 0) and a power of 5 the jump velocity is (0, 5, 0). Without gravity
    // there is no down, so the velocity becomes zero.
    const Vec3 down = glm::length(gravity) > kNoGravity ? glm::normalize(gravity) : Vec3(0);
    const float power = Character().CharacterProperty ? Character().CharacterProperty->JumpPower() : 0;
    _velocity = -down * power;
    if (const Ref<Animator> animator = Character().AliveAnimator()) {
        animator->SetTrigger(kJump);
        animator->SetBool(kIsJumping, true);
    }
    isJumping = true;
    SetCanRoll(false);
    if (const Ref<SoundData> sounds = SoundData::Instance()) {
        PlayFx(_isInWater ? sounds->fxWater : sounds->GetCharacterSound(Character().Role()).jump);
    }
}

void ManualMover::ApplyGravity(Vec3& displacement) {
    if (IsGrounded()) {
        // On the ground the velocity is kept, not zeroed, and just the negative side of each axis
        // is limited: -15 becomes -9.8, while a jump's 5 set moments earlier passes.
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
    // After leaving a ledge at 10.0 s, the character still counts as landed at 10.1; by 10.3 the
    // Fall trigger has fired, once, since isTriggerCalled then leads past this branch. Calling
    // Land in the meantime is silent, as both of the flags it tests are false here.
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
    // Land runs again on each grounded frame, so the flags limit the sound to the end of a jump or
    // fall and must be read before they are cleared.
    if (isJumping || isTriggerCalled) {
        if (const Ref<SoundData> sounds = SoundData::Instance())
            PlayFx(_isInWater ? sounds->fxWater : sounds->fxTouchGround);
        SetCanRoll(true);
    }
    if (const Ref<Animator> animator = Character().AliveAnimator()) animator->SetBool(kIsJumping, false);
    isJumping = false;
    isTriggerCalled = false;
}

void ManualMover::SetMoving(bool moved) {
    MoveBehaviour::SetMoving(moved);
    PlayFootsteps(moved);
    // Cleared last, because PlayFootsteps needs to see a change made since the previous move.
    _waterStateChangeThisFrame = false;
}

void ManualMover::PlayFootsteps(bool moved) {
    const Ref<SoundManager> sound = SoundManager::Instance();
    const Ref<AudioSource> steps = sound ? sound->fxSoundFootStep : nullptr;
    if (!steps) return;
    // Leaving the water stops the clip, so the water sound does not run on over land; a later step
    // starts a dry one.
    if (isJumping || !moved || (_waterStateChangeThisFrame && !_isInWater)) {
        steps->Stop();
        return;
    }
    const Ref<SoundData> sounds = SoundData::Instance();
    if (!sounds) return;
    if (_isInWater) {
        // Entering water replaces a footstep clip that is still playing; after that the water clip
        // restarts when it ends.
        if (_waterStateChangeThisFrame || !steps->IsPlaying()) {
            steps->clip = sounds->fxWater;
            steps->Play();
        }
        return;
    }
    if (steps->IsPlaying()) return;
    const std::vector<AudioClipPtr>& clips = sounds->GetCharacterSound(Character().Role()).steps;
    const Ref<Animator> animator = Character().AliveAnimator();
    // Values above 1 use clip 1. A character with too few clips walks silently.
    const size_t style = std::min(animator ? animator->GetInt(kRunValue) : 0, 1);
    if (style >= clips.size()) return;
    steps->clip = clips[style];
    steps->Play();
}
