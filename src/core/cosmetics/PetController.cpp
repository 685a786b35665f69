/*
 * Makes a pet follow its owner by letting the navigation agent plan the path while this component
 * moves and turns the object itself. `Init` places the pet and sets the owner; until then the
 * frame step does nothing. Each frame then picks a target near the owner, sets the agent's speed
 * and copies the agent's next position.
 */
#include "core/cosmetics/PetController.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/math/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/time/Time.h"
#include "gameplay/characters/Character.h"
#include "gameplay/characters/CharacterAction.h"

namespace {

/// Shorter than this, an offset or a step has no direction.
constexpr float kNoLength = 1e-5f;

}  // namespace

void PetController::OnCreated() {
    if (!navMeshAgent) return;
    // The agent must not move the object as well, since `OnFrame` measures its step from the
    // object's old position.
    navMeshAgent->updatePosition = false;
    navMeshAgent->updateRotation = false;
}

float PetController::Speed() const {
    return std::max(owner ? owner->Speed() : 0.0f, speed);
}

Vec3 PetController::FreshOffset() const {
    Vec3 inSphere = ::Random::InUnitSphere();
    inSphere.y = 0;
    const Vec3 direction = glm::length(inSphere) > kNoLength ? glm::normalize(inSphere) : Vec3(0);
    // Flattened and normalized first, so the distance is set by the range alone; a zero direction
    // gives the owner's own spot.
    return direction * ::Random::Range(kMinBehind, radiusBehindOwner);
}

Vec3 PetController::Offset() {
    if (offsetTimeCounter > 0) {
        offsetTimeCounter -= Time::Delta();
        // The offset is held, not the spot, so the target still moves with the owner.
        return offsetLastPosition;
    }
    offsetTimeCounter = offsetTimeDelay;
    offsetLastPosition = FreshOffset();
    return offsetLastPosition;
}

void PetController::Init(Ref<Character> player) {
    if (!player) return;
    transPlayer = &player->Object();
    offsetTimeCounter = offsetTimeDelay;
    offsetLastPosition = FreshOffset();
    const Vec3 at = player->Object().Position() + offsetLastPosition;
    Object().SetPosition(at);
    // The agent keeps its own position, so it is moved along with the object.
    if (navMeshAgent) navMeshAgent->Warp(at);
    owner = player;
    if (animator) animator->SetTrigger(CharacterAnimatorHashedKey::ToAnimatorHashedKey(CharacterAction::Action));
}

void PetController::OnFrame() {
    if (!owner || !navMeshAgent) return;
    const Vec3 ownerAt = owner->Object().Position();
    target = ownerAt + Offset();
    navMeshAgent->SetDestination(target);
    // Full speed is reached at twice the radius: with radius 5 and speed 8, a gap of 5 gives 4, 10
    // gives 8 and 20 gives 16.
    navMeshAgent->speed = Speed() * glm::distance(ownerAt, Object().Position()) / (radiusBehindOwner * 2);
    const Vec3 next = navMeshAgent->NextPosition();
    const Vec3 step = next - Object().Position();
    const bool moving = glm::length(step) >= kNoLength;
    if (animator) animator->SetBool(CharacterAnimatorHashedKey::ToAnimatorHashedKey(CharacterAction::Run), moving);
    // Too short a step cannot be normalized, so the pet keeps its facing.
    if (moving) {
        const Quat facing = LookAlong(glm::normalize(step));
        Object().SetRotation(RotateTowards(Object().Rotation(), facing, kTurnStep));
    }
    Object().SetPosition(next);
}
