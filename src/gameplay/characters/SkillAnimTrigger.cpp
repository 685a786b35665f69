/*
 * Turns animation events, matched by name, into calls on the model's owner: the character catches,
 * holds and lays down its target, and the enemy shows its fall. The clips alone set the order and
 * timing of these steps, since nothing here checks that one has followed another. A separate
 * component sets the victory and defeat poses in the animator.
 */
#include "gameplay/characters/SkillAnimTrigger.h"

#include "combat/characters/Enemy.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorHash.h"
#include "engine/math/Random.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/characters/Character.h"

namespace {

const int kVictoryValueHash = AnimatorHash("VictoryValue");
const int kLoseValueHash = AnimatorHash("LoseValue");
/// The cheer every winner's pose plays.
constexpr int kVictoryPose = 4;

}  // namespace

void SkillAnimTrigger::OnAttackFrame(int /*index*/) {
    if (character) character->Catch();
}

void SkillAnimTrigger::OnCatchExit() {
    if (character) character->HoldTargetInArm();
}

void SkillAnimTrigger::OnHoldExit() {
    if (character) character->PutTargetToSleep();
}

void SkillAnimTrigger::OnCatchMiss() {}

void SkillAnimTrigger::OnFallGround() {
    if (enemy) enemy->ShowFxFall();
}

void SkillAnimTrigger::SetActive(int index) {
    // The index comes from the clip's event, so one outside the list is ignored.
    if (index < 0 || index >= static_cast<int>(activeObjects.size())) return;
    const Ref<SceneObject>& effect = activeObjects[index];
    if (!effect) return;
    // Off first, so that an effect still on from last time is activated anew.
    effect->SetActive(false);
    effect->SetActive(true);
}

// An event with any other name is ignored.
void SkillAnimTrigger::OnAnimationEvent(const AnimationClip::Event& event) {
    if (event.name == "OnAttackFrame") {
        OnAttackFrame(event.intParameter);
    } else if (event.name == "OnCatchExit") {
        OnCatchExit();
    } else if (event.name == "OnHoldExit") {
        OnHoldExit();
    } else if (event.name == "OnCatchMiss") {
        OnCatchMiss();
    } else if (event.name == "OnFallGround") {
        OnFallGround();
    } else if (event.name == "SetActive") {
        SetActive(event.intParameter);
    }
}

void AttackerAnimator::OnCreated() {
    animator_ = Get<Animator>();
}

void AttackerAnimator::OnActivated() {
    if (!animator_) return;
    animator_->SetInt(kVictoryValueHash, kVictoryPose);
    // Drawn on each activation, so a pose shown again may sulk differently.
    animator_->SetInt(kLoseValueHash, Random::Range(0, totalLoseValue));
}

void AnimatorEventListener::OnAnimationEvent(const AnimationClip::Event& event) {
    if (event.name == "OnAttackFrame") OnAttackFrame();
}
