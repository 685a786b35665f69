/*
 * Offers one gun, picked by id, in exchange for a rewarded video. Setup loads the gun and its
 * saved ownership and wires the reward button to the ad. The ad's callback, Reward, records the
 * purchase and starts a scale-up of the picture, whose end closes the popup through Skip.
 */
#include "screens/offers/WeaponRewardUI.h"

#include "core/catalogs/WeaponSave.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "screens/base/ScreenSprites.h"
#include "services/ads/AdManager.h"

namespace Quenda::Garrowen {

void WeaponRewardUI::OnCreated() {
    if (skipButton) skipButton->onClick.Subscribe(this, &WeaponRewardUI::Skip);
    Object().SetActive(false);
}

void WeaponRewardUI::Setup(int id) {
    // Cleared first, so that an id missing from the catalog cannot make Reward mark the previous
    // gun as bought.
    ownedWeapon.reset();
    if (weaponDataSo) {
        for (const WeaponData& gun : weaponDataSo->weaponGuns) {
            if (gun.id != id) continue;
            weaponData = gun;
            ownedWeapon = WeaponSave::Load(gun);
            break;
        }
    }
    if (weaponImage) weaponImage->sprite = ScreenSprites::Find(weaponData.spriteUI);
    if (rewardButton) {
        // Drops the handler of an earlier Setup, so that repeated offers do not stack ad requests
        // on one tap.
        rewardButton->onClick.Unsubscribe(this);
        rewardButton->onClick.Subscribe(this, &WeaponRewardUI::ShowAdReward);
    }
}

void WeaponRewardUI::ShowAdReward() {
    if (const Ref<Vorlen::AdManager> ads = Vorlen::AdManager::Instance()) {
        ads->ShowAdsReward({this, &WeaponRewardUI::Reward}, kPlacement, true);
    }
}

void WeaponRewardUI::Reward() {
    if (ownedWeapon) WeaponSave::UpdateBuy(true, *ownedWeapon);
    Congratulate();
}

void WeaponRewardUI::Congratulate() {
    if (fireworkPs) fireworkPs->SetActive(true);
    if (!weaponImage) return Skip();
    Tweens::Scale(weaponImage->Object(), 1.3f, 1.5f).SetEase(Ease::OutQuad).OnComplete({this, &WeaponRewardUI::Skip});
}

void WeaponRewardUI::Skip() {
    Object().SetActive(false);
}

}  // namespace Quenda::Garrowen
