/*
 * Steps through the catalog's guns, one picture at a time, and gives the current one when the
 * video has been watched. IEChangeSprite, started on each activation, moves currentGunId, and
 * OnRewarded reads that same index, so picture and reward stay together. The spot then goes back
 * to the pool.
 */
#include "combat/spots/GunSpot.h"

#include "combat/channels/AdConstant.h"
#include "combat/characters/Player.h"
#include "combat/guns/PlayerAction.h"
#include "combat/ui/WeaponSprites.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "services/utilities/SimplePool.h"

const char* GunSpot::VideoPlacement() const {
    return AdConstant::Reward::SwapGun;
}

void GunSpot::OnCreated() {
    if (!weaponDataSO) return;
    for (const WeaponData& gun : weaponDataSO->weaponGuns) gunIds.push_back(gun.id);
}

void GunSpot::OnActivated() {
    ResetHold();
    StartSequence(IEChangeSprite());
}

void GunSpot::OnDisposed() {
    StopAllSequences();
    Tweens::Kill(&Object());
}

Sequence GunSpot::IEChangeSprite() {
    // A position in the list, not a gun id. If the cycle is too short to run, it stays 0 and the
    // reward is the first gun.
    currentGunId = 0;
    if (timeChangeSprite <= kShortestCycle || !weaponDataSO || weaponDataSO->weaponGuns.empty()) co_return;
    while (true) {
        const std::vector<WeaponData>& guns = weaponDataSO->weaponGuns;
        if (currentGunId >= static_cast<int>(guns.size())) currentGunId = 0;
        if (gunShow) gunShow->sprite = WeaponSprites::Find(guns[currentGunId].spriteUI);
        co_await Seconds(timeChangeSprite);
        // Moves on after the wait, so the index matches the picture for the whole time it is
        // shown; three guns give 0, 1, 2, 0.
        currentGunId = (currentGunId + 1) % static_cast<int>(guns.size());
    }
}

void GunSpot::OnRewarded() {
    const Ref<Player> player = PlayerCall();
    // The index check also covers an empty catalog: 0 is not below a size of 0, so no gun is
    // swapped.
    if (player && player->playerAction && weaponDataSO &&
        currentGunId < static_cast<int>(weaponDataSO->weaponGuns.size())) {
        // The gun pictured now, not when the baby stepped on.
        player->playerAction->SwapWeapon(weaponDataSO->weaponGuns[currentGunId].id);
    }
    SimplePool::Despawn(&Object());
}
