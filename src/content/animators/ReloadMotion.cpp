/*
 * Compares the magazine of the gun in hand with the count kept from the frame before, and answers
 * a rise with the reload trigger and sound.
 */
#include "content/animators/ReloadMotion.h"

#include "combat/characters/Player.h"
#include "combat/guns/Gun.h"
#include "combat/guns/PlayerAction.h"
#include "content/animators/CharacterAnimation.h"
#include "core/sound/SoundManager.h"
#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"

void ReloadMotion::OnFrame() {
    Ref<Gun> gun;
    if (player && player->playerAction) {
        if (const Ref<Weapon> inHand = player->playerAction->CurrentWeapon()) gun = inHand->Object().Get<Gun>();
    }
    if (!gun) {
        // Forgetting the gun makes even the same one count as new when drawn again, so bullets
        // gained meanwhile play nothing.
        watched_ = {};
        return;
    }
    const int bullets = gun->CurrentMagazine();
    // From 3 to 10 plays; from 10 to 9 does not.
    const bool filled = gun == watched_ && bullets > bullets_;
    watched_ = gun;
    bullets_ = bullets;
    if (!filled) return;
    if (const Ref<Animator> animator = player->AliveAnimator()) animator->SetTrigger(CharacterAnimation::kReload);
    if (const Ref<SoundManager> sound = SoundManager::Instance(); sound && clip) sound->PlayFxSound(clip);
}
