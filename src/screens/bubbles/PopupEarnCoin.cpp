/*
 * Opens a coin offer when its channel is raised with an amount, and pays that amount through the
 * reward callback of a video. The popup registers on its channel before it deactivates itself, so
 * it waits hidden until Show activates it.
 */
#include "screens/bubbles/PopupEarnCoin.h"

#include <fmt/format.h>

#include "combat/popups/TowerChoosePopup.h"
#include "combat/popups/WeaponChoosePopup.h"
#include "core/wallet/Profile.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "services/ads/AdManager.h"

namespace Quenda::Garrowen {

void PopupEarnCoin::OnCreated() {
    earnCoinEvent.Register(this, [this](int coin) { Show(coin); });
    if (rewardCoinButton) rewardCoinButton->onClick.Subscribe(this, &PopupEarnCoin::ShowAds);
    if (passButton) passButton->onClick.Subscribe(this, &PopupEarnCoin::Hide);
    if (closeButton) closeButton->onClick.Subscribe(this, &PopupEarnCoin::Hide);
    WriteCoinText();
    Object().SetActive(false);
}

void PopupEarnCoin::OnDisposed() {
    earnCoinEvent.Unregister(this);
}

void PopupEarnCoin::WriteCoinText() {
    // Only the braces are replaced and the dollar sign is plain text, so 500 reads "$500".
    if (coinText) coinText->text = fmt::format("${0}", coinReward);
}

void PopupEarnCoin::Show(int coin) {
    coinReward = coin;
    WriteCoinText();
    Object().SetActive(true);
    if (const Ref<WeaponChoosePopup> guns = WeaponChoosePopup::Instance()) guns->ClosePopup();
    if (const Ref<TowerChoosePopup> towers = TowerChoosePopup::Instance()) towers->ClosePopup();
}

void PopupEarnCoin::ShowAds() {
    if (const Ref<Vorlen::AdManager> ads = Vorlen::AdManager::Instance()) {
        ads->ShowAdsReward({this, &PopupEarnCoin::Reward}, kPlacement, true);
    }
}

// Pays whatever amount was shown last and leaves the popup open, so the offer can be taken again.
void PopupEarnCoin::Reward() {
    ::Profile().AddGold(coinReward, kPlacement);
}

void PopupEarnCoin::Hide() {
    Object().SetActive(false);
}

}  // namespace Quenda::Garrowen
