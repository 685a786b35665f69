/*
 * Reports the user's arrival at the walking marker to the lesson, then retires the marker.
 */
#include "combat/tutorial/TutorialTrackable.h"

#include "combat/tutorial/LevelManagerGWTut1.h"
#include "engine/physics/Collider.h"
#include "gameplay/characters/Character.h"

void TutorialTrackable::OnContact(Ref<Collider> other) {
    if (!isMoveTutorial || DisableTrackale || !other) return;
    const Ref<Character> character = other->Object().Get<Character>();
    if (!character || !character->IsPlayer) return;
    const Ref<Quenda::LevelManagerGWTut1> level = LevelManager::Instance.As<Quenda::LevelManagerGWTut1>();
    if (!level) return;
    level->TutorialMoveDone();
    // Set only after a lesson level was told; from then on further contacts are ignored and the
    // tracker drops the marker.
    DisableTrackale = true;
    if (triggerCollider) triggerCollider->SetEnabled(false);
    Object().SetActive(false);
}
