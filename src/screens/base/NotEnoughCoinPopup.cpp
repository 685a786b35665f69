/*
 * Offers coins for a rewarded video: the event brings the amount, the popup shows it, and the
 * reward adds it to the profile's gold.
 */
#include "screens/base/NotEnoughCoinPopup.h"

#include <fmt/format.h>

#include "core/wallet/Profile.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "screens/base/RewardedVideo.h"

void NotEnoughCoinPopup::OnCreated() {
    notEnoughCoinEvent.Register(this, [this](int coin) { Show(coin); });
    if (rewardCoinButton) rewardCoinButton->onClick.Subscribe(this, &NotEnoughCoinPopup::ShowAds);
    if (passButton) passButton->onClick.Subscribe(this, &NotEnoughCoinPopup::Hide);
    if (closeButton) closeButton->onClick.Subscribe(this, &NotEnoughCoinPopup::Hide);
    // The popup starts hidden yet stays registered, since the event is what raises it.
    Object().SetActive(false);
}

void NotEnoughCoinPopup::OnDisposed() {
    notEnoughCoinEvent.Unregister(this);
}

void NotEnoughCoinPopup::Show(int coin) {
    // Kept for Reward, so what is shown is what is paid: 500 reads "$500" and adds 500 gold.
    coinReward = coin;
    if (coinText) coinText->text = fmt::format("${0}", coin);
    Object().SetActive(true);
}

void NotEnoughCoinPopup::Hide() {
    Object().SetActive(false);
}

void NotEnoughCoinPopup::ShowAds() {
    RewardedVideo::Show({this, &NotEnoughCoinPopup::Reward}, kPlacement);
}

void NotEnoughCoinPopup::Reward() {
    Profile().AddGold(coinReward, kPlacement);
}
