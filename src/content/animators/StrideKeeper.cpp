#include "content/animators/StrideKeeper.h"

#include <algorithm>
#include <cmath>

#include "content/animators/CharacterAnimation.h"
#include "content/clips/BabyClips.h"
#include "engine/animation/Animator.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "gameplay/characters/Character.h"

namespace {

/// Slower than this over the ground, the way it went says nothing.
constexpr float kMovingSpeed = 0.5f;
/// The legs lag the body's turn by at most this many degrees.
constexpr float kMostLegsTurn = 60;
/// Standing, a step begins once the legs face this many degrees round from the body and turns them back at up to
/// this many degrees a second, a foot lifted this high over each half of it.
constexpr float kStepFrom = 25;
constexpr float kStepSeconds = 0.3f;
constexpr float kStepTurnSpeed = 240;
constexpr float kStepLift = 0.15f;
/// Running, each stride sets a foot down a little further round, and off the ground nothing holds them: the legs come
/// round at this many degrees a second.
constexpr float kRunTurnSpeed = 360;
/// Running, the legs come back under the body at this many units a second.
constexpr float kRunShiftSpeed = 2;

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

void StrideKeeper::OnLateFrame() {
    if (!character || !hips || !spine || !hips->Parent()) return;
    RestorePose();
    const float yaw = character->Object().Euler().y;
    const float turn = turned_ ? std::remainder(yaw - yaw_, 360.0f) : 0;
    yaw_ = yaw;
    turned_ = true;
    const float seconds = Time::Delta();
    const Vec3 hipsAt = left_[0].position;
    if (!character->CanMove()) {
        // Held, seated or caught, it is posed whole.
        legs_ = 0;
        shift_ = Vec3(0);
        step_ = -1;
    } else {
        // The legs keep the way they faced, and where they stood, as the body turns over them.
        legs_ -= turn;
        shift_ = Round(-turn) * (hipsAt + shift_) - hipsAt;
        const Ref<CharacterController> body = character->MotionController();
        const Vec3 velocity = body ? body->Velocity() : Vec3(0);
        const bool running = character->Speed() > 0 && glm::length(Vec2(velocity.x, velocity.z)) > kMovingSpeed;
        if (running || (body && !body->IsGrounded())) {
            step_ = -1;
            TurnLegsAbout(MoveTowards(legs_, 0, kRunTurnSpeed * seconds) - legs_, hipsAt);
            shift_ = MoveTowards(shift_, Vec3(0), kRunShiftSpeed * seconds);
        } else {
            if (step_ < 0 && std::abs(legs_) > kStepFrom) step_ = 0;
            if (step_ >= 0) {
                // The foot set down holds: the legs come round about it.
                const Ref<SceneObject>& planted = feet[1 - LiftedFoot()];
                const Vec3 pivot = planted ? Legs(hips->Parent()->PointToLocal(planted->Position())) : hipsAt;
                TurnLegsAbout(MoveTowards(legs_, 0, kStepTurnSpeed * seconds) - legs_, pivot);
            }
        }
        legs_ = std::clamp(legs_, -kMostLegsTurn, kMostLegsTurn);
    }
    TurnLegs();
    if (step_ >= 0 && (step_ += seconds) >= kStepSeconds) step_ = -1;
}

Quat StrideKeeper::Round(float degrees) {
    return glm::angleAxis(glm::radians(degrees), Vec3(0, 1, 0));
}

Vec3 StrideKeeper::Legs(Vec3 point) const {
    const Vec3 hipsAt = left_[0].position;
    return Round(legs_) * (point - hipsAt) + hipsAt + shift_;
}

void StrideKeeper::TurnLegsAbout(float degrees, Vec3 pivot) {
    const Vec3 hipsAt = left_[0].position;
    Vec3 flat = hipsAt + shift_ - pivot;
    flat = Round(degrees) * flat;
    shift_ = flat + pivot - hipsAt;
    shift_.y = 0;
    legs_ += degrees;
}

int StrideKeeper::LiftedFoot() const {
    // The foot on the side the legs come round to leads, then the other.
    const int lead = legs_ > 0 ? 0 : 1;
    return step_ / kStepSeconds < 0.5f ? lead : 1 - lead;
}

std::array<Ref<SceneObject>, 4> StrideKeeper::Bones() const {
    return {hips, spine, feet[0], feet[1]};
}

void StrideKeeper::RestorePose() {
    const std::array<Ref<SceneObject>, 4> bones = Bones();
    for (size_t i = 0; i < bones.size(); ++i) {
        if (!bones[i]) continue;
        // What no animation wrote since the keeper turned it is put back as the animator left it.
        if (bones[i]->LocalPosition() == turnedTo_[i].position) bones[i]->SetLocalPosition(left_[i].position);
        if (bones[i]->LocalRotation() == turnedTo_[i].rotation) bones[i]->SetLocalRotation(left_[i].rotation);
        left_[i] = {bones[i]->LocalPosition(), bones[i]->LocalRotation()};
    }
}

void StrideKeeper::TurnLegs() {
    const std::array<Ref<SceneObject>, 4> bones = Bones();
    // The body steps down onto the floor or tread under it by its hips, the face on its root staying where it is.
    const float scale = hips->Parent()->WorldScale().y;
    const Vec3 drop(0, scale > 0 ? character->UserTread() / scale : 0, 0);
    if (legs_ != 0 || shift_ != Vec3(0) || step_ >= 0 || drop.y != 0) {
        const Quat round = Round(legs_);
        const Quat hipsWere = left_[0].rotation;
        hips->SetLocalPosition(left_[0].position + shift_ + drop);
        hips->SetLocalRotation(round * hipsWere);
        // The spine stands where it stood: moved and turned back by as much, as the hips see it.
        const Quat back = glm::conjugate(hipsWere) * glm::conjugate(round);
        spine->SetLocalPosition(back * (hipsWere * left_[1].position - shift_));
        spine->SetLocalRotation(back * hipsWere * left_[1].rotation);
        if (step_ >= 0) {
            const float half = std::fmod(step_ / kStepSeconds * 2, 1.0f);
            const Ref<SceneObject>& foot = feet[LiftedFoot()];
            if (foot) foot->SetPosition(foot->Position() + Vec3(0, kStepLift * std::sin(glm::pi<float>() * half), 0));
        }
    }
    for (size_t i = 0; i < bones.size(); ++i) {
        if (bones[i]) turnedTo_[i] = {bones[i]->LocalPosition(), bones[i]->LocalRotation()};
    }
}
