/*
 * Throws a rider to a landing point with two overlapping tweens, a turn and a jump. OnStartEffect
 * takes the rider that BeginRide stored in `effectable`, closes the trampoline and starts both;
 * the end of the jump calls OnEndEffect, which releases the rider and reopens it. There is no seat
 * and no reparenting, so the rider's parent is not cached.
 */
#include "gameplay/world/rides/Trampoline.h"

#include "core/sound/SoundData.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorHash.h"
#include "engine/tween/Tweens.h"
#include "gameplay/characters/Character.h"
#include "gameplay/disguise/Effectable.h"

const int Trampoline::ForceJumpHashed = AnimatorHash("ForceJump");
const int Trampoline::IsJumpingHashed = AnimatorHash("IsJumping");

void Trampoline::OnStarted() {
    CheckToShowTutorial();
    if (destination) desPos = {destination->Position().x, Object().Position().y, destination->Position().z};
}

void Trampoline::OnSensedByPlayer(const InteractableEvent::Args& /*args*/, bool usable) {
    SetOutline(usable);
    ShowPanelButton(InteractButtonType::Trapoline, usable);
}

void Trampoline::SetJumping(bool jumping) const {
    const ::Character* rider = CharacterOf(effectable);
    if (!rider) return;
    if (const Ref<Animator> animator = rider->AliveAnimator()) animator->SetBool(IsJumpingHashed, jumping);
}

void Trampoline::OnStartEffect() {
    ::Character* rider = CharacterOf(effectable);
    if (!rider) return;
    isGoing = true;
    ::SceneObject& body = rider->Object();
    // Turn by the signed angle from where it faces to the landing point, about the upright axis.
    const Vec3 facing = Flat(body.Forward());
    const Vec3 toLanding = Flat(desPos - Object().Position());
    float turn = 0;
    // Normalizing a vector of almost no length would give unusable numbers, so in that case the
    // rider keeps its heading with a turn of 0.
    if (SqrLength(facing) > 1e-8f && SqrLength(toLanding) > 1e-8f) {
        // Facing (0, 0, 1) with the landing toward (1, 0, 0) gives atan2(1, 0), a turn of +90
        // degrees; a landing toward (-1, 0, 0) gives -90.
        const Vec3 a = glm::normalize(facing);
        const Vec3 b = glm::normalize(toLanding);
        // Clockwise seen from above is positive.
        turn = glm::degrees(std::atan2(a.z * b.x - a.x * b.z, glm::dot(a, b)));
    }
    // The angle is added to the present heading, not set as a heading. The turn lasts 0.5 s and
    // the hop starts after 0.1 s, so the rider finishes turning in the air.
    Tweens::Rotate(body, {0, turn, 0}, kTurnSeconds, RotateMode::WorldAxisAdd).SetOwner(this);
    PlaySoundBgFx(RideClips(&SoundData::AudioTrampoline), false);
    const Vec3 landing = destination ? destination->Position() : Object().Position();
    Tween hop = Tweens::Jump(body, landing, jumpPower, 1, duration).SetDelay(kHopDelay).SetOwner(this);
    if (curve.Keys().empty()) {
        hop.SetEase(Ease::Linear);
    } else {
        hop.SetEase(curve);
    }
    hop.OnUpdate({this, [this] { SetJumping(true); }}).OnComplete({this, &Trampoline::OnEndEffect});
    SetJumping(true);
    if (const Ref<Animator> animator = rider->AliveAnimator()) animator->SetTrigger(ForceJumpHashed);
}

void Trampoline::OnEndEffect() {
    // Chosen by the rider's role, so it must play before `effectable` is emptied below.
    PlaySoundBgFx(RideClips(&SoundData::AudioTrampolineEnd), false);
    if (!effectable) return;
    CheckToShowTutorial();
    SetJumping(false);
    ::Character* rider = CharacterOf(effectable);
    // A rider who died in the air stays dead.
    if (rider && rider->IsAlive()) effectable->EndBlockMover();
    effectable = {};
    FinishedInteraction().Raise(this);
    isGoing = false;
}
