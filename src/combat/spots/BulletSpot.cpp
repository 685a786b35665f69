/*
 * Refills the gun in the baby's hand once the video has been watched. The gun is looked up twice,
 * in CanUse before a hold may start and again in OnRewarded, because it can change in between.
 */
#include "combat/spots/BulletSpot.h"

#include "combat/channels/AdConstant.h"
#include "combat/characters/Player.h"
#include "combat/guns/Gun.h"
#include "combat/guns/PlayerAction.h"
#include "core/flow/UiController.h"

namespace {

Ref<Gun> GunInHand(const Player& player) {
    return player.playerAction ? player.playerAction->CurrentWeapon().As<Gun>() : Ref<Gun>();
}

}  // namespace

const char* BulletSpot::VideoPlacement() const {
    return AdConstant::Reward::GetBullet;
}

void BulletSpot::OnActivated() {
    // The time left starts at 0, so without this the first hold would end on its first frame.
    ResetHold();
}

bool BulletSpot::CanUse(const Player& player) const {
    return static_cast<bool>(GunInHand(player));
}

void BulletSpot::OnRewarded() {
    const Ref<Player> player = PlayerCall();
    if (!player) return;
    const Ref<Gun> gun = GunInHand(*player);
    // The gun may have gone during the video; then the spot stays for another try.
    if (!gun) return;
    // With a magazine of 30 and 60 in reserve, the gun ends up with 30 loaded and 90 in reserve,
    // whatever was loaded before.
    const int magazine = gun->WeaponData().magazine;
    gun->SetCurrentMagazine(magazine);
    gun->WeaponData().remainMagazine += magazine;
    if (const Ref<UiController> hub = UiController::Instance()) hub->GunUiUpdateAction.Raise();
    Object().SetActive(false);
}
