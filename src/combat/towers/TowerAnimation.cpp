/*
 * Turns the attack clip's named event into a shot or a throw, depending on the tower's class;
 * other events, other classes and a missing tower do nothing.
 */
#include "combat/towers/TowerAnimation.h"

#include "combat/towers/TowerGun.h"
#include "combat/towers/TowerKinds.h"

void TowerAnimation::OnAttackFrame(int /*index*/) {
    if (!tower) return;
    // Virtual, so the robot fires both its muzzles.
    if (const Ref<TowerGun> gun = tower.As<TowerGun>()) {
        gun->Shoot();
    } else if (const Ref<TowerThrow> thrower = tower.As<TowerThrow>()) {
        thrower->Throw();
    }
}

void TowerAnimation::OnAnimationEvent(const AnimationClip::Event& event) {
    if (event.name == kAttackFrameEvent) OnAttackFrame(event.intParameter);
}
