/*
 * Passes a moving node's state to the character's animator: a flag for running and an integer for
 * the run style, both set through hashed parameter names and skipped when there is no animator.
 */
#include "gameplay/ai/MoveBehaviour.h"

#include "engine/animation/Animator.h"
#include "engine/math/Random.h"
#include "engine/physics/CharacterController.h"
#include "gameplay/characters/Character.h"

const int MoveBehaviour::kRun = AnimatorHash("Run");
const int MoveBehaviour::kRunValue = AnimatorHash("RunValue");

MoveBehaviour::MoveBehaviour(::Character& character)
    : CharacterBehaviour(character), motionController(character.MotionController()) {}

void MoveBehaviour::SetMoving(bool moved) {
    // The run value goes in before the flag, so that the animator already has it when the flag
    // starts a run.
    if (moved) SetRunValue(Character().RunValue);
    if (Ref<Animator> animator = Character().AliveAnimator()) animator->SetBool(kRun, moved);
    _isPreviouslyMoved = moved;
}

void MoveBehaviour::SetRunValue(int value) {
    const Ref<Animator> animator = Character().AliveAnimator();
    if (animator && animator->Enabled()) animator->SetInt(kRunValue, value);
}

void MoveBehaviour::SetRandomRunValueOnRunStateChange(bool moving) {
    const Ref<Animator> animator = Character().AliveAnimator();
    if (!HasRole(Character().Role(), Role::Hider) || moving == _isPreviouslyMoved || !animator ||
        !animator->Enabled()) {
        return;
    }
    animator->SetInt(kRunValue, ::Random::Range(0, 2));
}
