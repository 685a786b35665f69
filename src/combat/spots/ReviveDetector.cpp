/*
 * Stays hidden until its hider is put to sleep, then offers a hold and a video that wake the
 * hider. OnCreated finds the hider and subscribes to its sleep event, which switches the object on
 * through CallDialogue. OnRewarded hides it again but keeps the subscription, so the ring can open
 * anew.
 */
#include "combat/spots/ReviveDetector.h"

#include "combat/channels/AdConstant.h"
#include "core/level/LevelManager.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/ui/world/WorldFilledImage.h"
#include "gameplay/characters/Character.h"

const char* ReviveDetector::VideoPlacement() const {
    return AdConstant::Reward::ReviveBaby;
}

void ReviveDetector::OnCreated() {
    if (!character) {
        // Climbs from the direct parent and stops at the nearest object with a Character.
        for (Ref<SceneObject> up = Object().Parent(); up && !character; up = up->Parent()) {
            character = up->Get<::Character>();
        }
    }
    // Subscribed before the object hides itself, since this event is what shows it again.
    if (const Ref<::Character> owner = character) owner->OnPutToSleep.Subscribe(this, [this] { CallDialogue(); });
    Object().SetActive(false);
}

void ReviveDetector::OnActivated() {
    ResetHold();
    if (countImage) countImage->fillAmount = 1;
    Object().SetLocalEuler({0, 0, kRingTilt});
}

void ReviveDetector::CallDialogue() {
    Object().SetActive(true);
}

void ReviveDetector::OnRewarded() {
    if (const Ref<::Character> sleeper = character) {
        sleeper->Renew(true);
        if (const Ref<NavAgent> agent = sleeper->NavAgent()) agent->SetEnabled(true);
        if (const Ref<Animator> animator = sleeper->AliveAnimator()) animator->Play("Idle");
    }
    // The woken hider no longer counts as found: 3 becomes 2.
    if (const Ref<LevelManager> level = LevelManager::Instance) --level->hiderFoundCount;
    Object().SetActive(false);
}
