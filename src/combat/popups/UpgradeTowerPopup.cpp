/*
 * Shows a tower's upgrade and offers it for coins or for a video. ShowPopup opens the panel and
 * SetupUI picks one of the two offers from the gold held at that moment, then connects the button
 * to match. The coin offer checks the price again when tapped, while the video offer upgrades
 * through the reward callback.
 */
#include "combat/popups/UpgradeTowerPopup.h"

#include <fmt/core.h>

#include "combat/channels/AdConstant.h"
#include "combat/towers/Tower.h"
#include "combat/ui/WeaponSprites.h"
#include "core/flow/GameManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"
#include "services/ads/AdManager.h"

void UpgradeTowerPopup::OnCreated() {
    Singleton<UpgradeTowerPopup>::OnCreated();
    showUpgradeTowerEvent.Register(this, &UpgradeTowerPopup::ShowPopup);
}

void UpgradeTowerPopup::OnStarted() {
    HidePopup();
}

void UpgradeTowerPopup::OnDisposed() {
    showUpgradeTowerEvent.Unregister(this);
    Singleton<UpgradeTowerPopup>::OnDisposed();
}

bool UpgradeTowerPopup::IsShown() const {
    return Object().IsActive();
}

void UpgradeTowerPopup::ShowPopup(Ref<Tower> tower) {
    // A call without a tower closes the popup.
    if (!tower) {
        HidePopup();
        return;
    }
    currentTowerCall_ = tower;
    Show(true);
    SetupUI(*tower);
}

void UpgradeTowerPopup::HidePopup() {
    Show(false);
}

void UpgradeTowerPopup::Show(bool shown) {
    Object().SetActive(shown);
    for (const Ref<SceneObject>& object : showObjects) {
        if (object) object->SetActive(shown);
    }
    for (const Ref<SceneObject>& object : hideObjects) {
        if (object) object->SetActive(!shown);
    }
}

void UpgradeTowerPopup::SetupUI(Tower& tower) {
    const Ref<GameManager> manager = GameManager::Instance;
    // Without a manager the gold counts as 0, so any price of 0 or more leads to the video offer.
    const int gold = manager ? manager->Profile.GetGold() : 0;
    const TowerData& data = tower.CurrentTowerData();
    if (towerImage) towerImage->sprite = WeaponSprites::Find(data.spriteUI);
    if (!upgradeButton) return;
    // The button is reused for each tower, so the handler of the tower shown before must go, or
    // one tap would upgrade both.
    upgradeButton->onClick.Clear();
    // The handlers hold this tower itself, so they do not depend on which tower the popup was last
    // called for.
    const Ref<Tower> target = &tower;
    // Coins equal to the price count as short.
    if (data.CoinToUpgrade >= gold) {
        if (adImage) adImage->Object().SetActive(true);
        if (coinImage) coinImage->Object().SetActive(false);
        if (coinText) coinText->Object().SetActive(false);
        upgradeButton->onClick.Subscribe(this, [target] {
            const Ref<Vorlen::AdManager> ads = Vorlen::AdManager::Instance();
            if (!ads) return;
            ads->ShowAdsReward({target, [target] { target->UpgradeTower(); }}, AdConstant::Reward::TowerUpgrade, true);
        });
        return;
    }
    if (adImage) adImage->Object().SetActive(false);
    if (coinImage) coinImage->Object().SetActive(true);
    if (coinText) {
        coinText->Object().SetActive(true);
        coinText->text = fmt::format("{}", data.CoinToUpgrade);
    }
    upgradeButton->onClick.Subscribe(this, [target] {
        const Ref<GameManager> game = GameManager::Instance;
        if (!target || !game) return;
        // Price and gold are read anew at the tap, since the tower's data may have changed as
        // well. Here gold equal to the price is enough: an offer opened with 150 coins at a price
        // of 100 still goes through if 100 are left.
        const int price = target->CurrentTowerData().CoinToUpgrade;
        // The popup may have stood open while the coins went elsewhere.
        if (game->Profile.GetGold() < price) return;
        // Paid before the upgrade, while the tower's current data still names the level being paid
        // from.
        game->Profile.RemoveGold(price, "Upgrade_" + target->CurrentTowerData().name);
        target->UpgradeTower();
    });
}
