/*
 * Decides whether the baby may shoot and roll, which body it wears and how it turns with the
 * camera. OnFrame lets the base class go first, then sets the run value, turns the body and passes
 * the shooting and rolling flags to the animator. CanShoot is not a plain read, since it also
 * shows or hides the crosshair, and IsShooting can do so through it. Die puts the gun away and
 * disables the component; Revive reverses both, so the two must stay in step.
 */
#include "combat/characters/Player.h"

#include <cmath>

#include "combat/characters/AnimatorConstant.h"
#include "combat/guns/PlayerAction.h"
#include "combat/guns/Weapon.h"
#include "combat/ui/AimUI.h"
#include "core/catalogs/SaveData.h"
#include "core/level/LevelManager.h"
#include "engine/animation/Animator.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"

namespace {

/// Seconds the body takes to catch up with the camera's turn.
constexpr float kTurnSmoothTime = 0.1f;
/// Where the face anchor rests, sideways, while armed; at death it comes to the middle.
constexpr float kArmedFaceX = 1.2f;
/// Body variant that is worn over variant 0.
constexpr int kLayeredVariant = 5;

/// Follows `target` as a critically damped spring that arrives in about `smoothTime`, with no speed limit.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float seconds) {
    // `decay` approximates e^-x without calling exp. From 0 to 90 with no velocity, 0.1 s of
    // smoothing and a 0.02 s frame, omega is 20, x is 0.4 and decay about 0.67, so the result is
    // about 5.5 and the velocity about 483.
    const float omega = 2 / smoothTime;
    const float x = omega * seconds;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * seconds;
    velocity = (velocity - omega * temp) * decay;
    return target + (change + temp) * decay;
}

/// The turn from `from` to `to` the short way round, in (-180, 180].
float SignedTurn(float from, float to) {
    const float difference = to - from;
    // From 350 to 10 the difference is -340, floor gives -1 and the result is 20. From 10 to 350
    // it is 340, which is over 180, so the result is -20. The clamp absorbs rounding just outside
    // the range.
    float wrapped = difference - std::floor(difference / 360) * 360;
    wrapped = std::clamp(wrapped, 0.0f, 360.0f);
    return wrapped > 180 ? wrapped - 360 : wrapped;
}

void SetFaceX(Ref<SceneObject> face, float x) {
    if (!face) return;
    Vec3 local = face->LocalPosition();
    local.x = x;
    face->SetLocalPosition(local);
}

}  // namespace

bool Player::CanShoot() {
    const bool can = _canShoot && IsAlive() && !isRolling_ && !IsCaught && IsGround();
    ShowAim(can);
    return can;
}

void Player::SetCanShoot(bool canShoot) {
    _canShoot = canShoot;
    // Shows the bare permission at once; the next CanShoot may hide the crosshair again, for
    // instance during a roll.
    ShowAim(canShoot);
}

bool Player::IsShooting() {
    // The flag is tested first, so this touches the crosshair only while the flag is set.
    return _isShooting && CanShoot();
}

// Records the request without asking whether shooting is allowed; IsShooting adds that test when
// it is read.
void Player::SetIsShooting(bool shooting) {
    *AimUI::IsShooting = shooting;
    _isShooting = shooting;
}

void Player::SetCanRoll(bool canRoll) {
    _canRoll = canRoll && !isTransform_ && !IsCaught;
}

bool Player::IsGround() const {
    return motionController && motionController->IsGrounded();
}

Ref<SceneObject> Player::CameraTransform() {
    const Ref<Camera> camera = Camera::Main();
    return camera ? Ref<SceneObject>(&camera->Object()) : Ref<SceneObject>();
}

void Player::ShowAim(bool shown) const {
    if (const Ref<AimUI> aim = AimUI::Instance()) aim->SetActiveAimUI(shown);
}

void Player::OnCreated() {
    Character::OnCreated();
    IsPlayer = true;
    if (LevelManager::Instance) LevelManager::Instance->Baby = this;
    if (!playerAction) playerAction = Object().GetInChildren<::PlayerAction>(Search::IncludeInactive);
    SetCanShoot(false);
    PlayerWearingSkin = -1;
}

void Player::OnActivated() {
    const int skin = PlayerWearingSkin == -1 ? SaveData::GetUsingSkin() : PlayerWearingSkin;
    // Ids count from 1 and bodies from 0, so skin 1 is index 0. An id of 0 becomes -1, which falls
    // back to variant 0.
    SetWearingSkin(skin - 1);
    _canRoll = !isTransform_ && !IsCaught;
}

// The character's own start picks a random body; the baby wears its skin instead.
void Player::OnStarted() {}

void Player::SetWearingSkin(int index) {
    // Every body goes off first, so that an earlier choice does not stay visible with the new one.
    for (const Ref<SceneObject>& body : characterRenderers) {
        if (body) body->SetActive(false);
    }
    const bool known = index >= 0 && index < static_cast<int>(characterRenderers.size());
    if (known && characterRenderers[index]) characterRenderers[index]->SetActive(true);
    // Index 5 turns on bodies 5 and 0 together; index 9 with six bodies turns on body 0 alone.
    if ((index == kLayeredVariant || !known) && !characterRenderers.empty() && characterRenderers[0]) {
        characterRenderers[0]->SetActive(true);
    }
}

void Player::OnFrame() {
    Character::OnFrame();
    RunValue = isHasGun_ ? 2 : 0;
    RotateToTarget();
    if (aliveAnimator) {
        aliveAnimator->SetBool(AnimatorConstant::IsShootHashed, IsShooting());
        aliveAnimator->SetBool(AnimatorConstant::IsRollHashed, isRolling_);
    }
}

void Player::RotateToTarget() {
    const Ref<SceneObject> camera = CameraTransform();
    if (!camera) return;
    const float yaw = Object().Euler().y;
    const float turn = SignedTurn(yaw, camera->Euler().y);
    // The goal is yaw + turn, not the camera's own yaw: from 350 with the camera at 10 it is 370,
    // so the body turns 20 degrees on instead of 340 back.
    const float next = SmoothDamp(yaw, yaw + turn, _turnSmoothVelocity, kTurnSmoothTime, Time::Delta());
    Object().SetEuler({0, next, 0});
}

bool Player::Die(Ref<Character> killer) {
    // A death that will be refused leaves the baby armed: only the signal goes out.
    if (!CanDie()) return Character::Die(killer);
    SetFaceX(face, 0);
    if (playerAction && playerAction->CurrentWeapon()) playerAction->CurrentWeapon()->Object().SetActive(false);
    // OnFrame normally writes this flag, but not once the component is disabled below, so the
    // shooting pose has to be ended here.
    if (aliveAnimator) aliveAnimator->SetBool(AnimatorConstant::IsShootHashed, false);
    SetEnabled(false);
    return Character::Die(killer);
}

void Player::Revive() {
    SetFaceX(face, kArmedFaceX);
    if (playerAction && playerAction->CurrentWeapon()) playerAction->CurrentWeapon()->Object().SetActive(true);
    SetEnabled(true);
}
