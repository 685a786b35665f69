#include "content/animators/StrideKeeper.h"

#include <algorithm>
#include <cmath>

#include "content/animators/CharacterAnimation.h"
#include "content/clips/BabyClips.h"
#include "engine/animation/Animator.h"
#include "engine/physics/CharacterController.h"
#include "gameplay/characters/Character.h"

namespace {

/// Slower than this over the ground, the way it went says nothing.
constexpr float kMovingSpeed = 0.5f;

/// Two runs `apart` degrees from each other, the way `from` degrees past the first: the weight of the second, and how
/// far their blend sweeps a foot as a share of each alone. Each sweeps a foot along its own way by its weight; the
/// sum goes the body's way when the weights stand as the sines of the angles across.
struct Between {
    float weight;
    float sweep;
};

Between Share(float from, float apart) {
    const float a = std::sin(glm::radians(from));
    const float b = std::sin(glm::radians(apart - from));
    return {a / (a + b), std::sin(glm::radians(apart)) / (a + b)};
}

}  // namespace

float StrideKeeper::BlendHeading(float heading) const {
    const float first = std::floor(heading / wayApart) * wayApart;
    return first + wayApart * Share(heading - first, wayApart).weight;
}

float StrideKeeper::PaceFor(float speed, float heading) const {
    const float first = std::floor(heading / wayApart) * wayApart;
    const float sweep = Share(heading - first, wayApart).sweep;
    float made = clipSpeed;
    if (fast.speed > 0 && fast.to > fast.from) {
        // The blend plays both loops in step: its ground speed is that of each weighed by its weight and loop.
        const float weight = Clamp01((speed - fast.from) / (fast.to - fast.from));
        made = ((1 - weight) * clipSpeed + weight * fast.loop * fast.speed) / ((1 - weight) + weight * fast.loop);
    }
    return speed / (made * sweep);
}

void StrideKeeper::KeepBabyRuns() {
    clipSpeed = BabyClips::kRunSpeed;
    wayApart = BabyClips::kRunWayApart;
    fast = {.speed = BabyClips::kFastRunSpeed,
            .loop = BabyClips::kFastRunLoop,
            .from = BabyClips::kFastRunFrom,
            .to = BabyClips::kFastRunTo};
}

void StrideKeeper::OnFrame() {
    if (!character || !animator || clipSpeed <= 0) return;
    // Held where it stands still, so that a run fades back in at the pace it left.
    const float speed = character->Speed();
    if (speed > 0) {
        const Ref<CharacterController> body = character->MotionController();
        const Vec3 velocity = body ? body->Velocity() : Vec3(0);
        const Vec3 went = glm::conjugate(character->Object().Rotation()) * Vec3(velocity.x, 0, velocity.z);
        if (glm::length(Vec2(went.x, went.z)) > kMovingSpeed) heading_ = glm::degrees(std::atan2(went.x, went.z));
        animator->SetFloat(CharacterAnimation::kHeading, BlendHeading(heading_));
        animator->SetFloat(CharacterAnimation::kGroundSpeed, speed);
        animator->SetFloat(CharacterAnimation::kSpeed, PaceFor(speed, heading_));
    }
    animator->SetInt(CharacterAnimation::kRunValue, character->RunValue);
}
