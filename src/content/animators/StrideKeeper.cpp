#include "content/animators/StrideKeeper.h"

#include <algorithm>
#include <cmath>

#include "content/animators/CharacterAnimation.h"
#include "engine/animation/Animator.h"
#include "engine/physics/CharacterController.h"
#include "gameplay/characters/Character.h"

namespace {

/// Slower than this over the ground, the way it went says nothing.
constexpr float kMovingSpeed = 0.5f;
/// Nearer across than this, a run keeps the way it was playing, so that legs do not flicker between forward and
/// back while the baby is steered straight to one side.
constexpr float kTurnAround = 0.25f;

}  // namespace

void StrideKeeper::OnFrame() {
    if (!character || !animator || clipSpeed <= 0) return;
    // Held where it stands still, so that a run fades back in at the pace it left.
    const float speed = character->Speed();
    if (speed > 0) {
        const Ref<CharacterController> body = character->MotionController();
        const Vec3 velocity = body ? body->Velocity() : Vec3(0);
        const Vec2 went(velocity.x, velocity.z);
        const Vec3 forward = character->Object().Forward();
        const Vec2 facing(forward.x, forward.z);
        if (glm::length(went) > kMovingSpeed && glm::length(facing) > 0) {
            const float along = glm::dot(glm::normalize(went), glm::normalize(facing));
            const bool back = along < -kTurnAround || (std::abs(along) <= kTurnAround && pace_ < 0);
            pace_ = back ? std::min(along, -kLeastPace) : std::max(along, kLeastPace);
        }
        animator->SetFloat(CharacterAnimation::kSpeed, pace_ * speed / clipSpeed);
    }
    animator->SetInt(CharacterAnimation::kRunValue, character->RunValue);
}
