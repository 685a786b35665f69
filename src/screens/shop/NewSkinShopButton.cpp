/*
 * Sells one skin through the shop's info area. Init copies the catalogue entry and loads the saved
 * record, and a click runs SetupInfoShop, which offers either equipping or buying depending on
 * that record. Buy and RewardBuy are the two ways to own the skin, and both end by running
 * SetupInfoShop again so that the info area follows the record.
 */
#include "screens/shop/NewSkinShopButton.h"

#include <fmt/core.h>

#include "core/catalogs/SkinSave.h"
#include "core/wallet/Profile.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "screens/base/ScreenSprites.h"
#include "screens/shop/NewShopUI.h"
#include "services/ads/AdManager.h"

namespace Quenda::Garrowen {

void NewSkinShopButton::OnCreated() {
    NewItemShopButton::OnCreated();
    if (skinChooseButton) skinChooseButton->onClick.Subscribe(this, &NewSkinShopButton::SetupInfoShop);
}

void NewSkinShopButton::Init(const SkinData& data) {
    skinData = data;
    ownedSkin = SkinSave::Load(data);
    if (skinImage) skinImage->sprite = ScreenSprites::Find(data.iconUI);
}

void NewSkinShopButton::SetupInfoShop() {
    const Ref<NewShopUI> shop = NewShopUI::Instance();
    if (!shop) return;
    shop->SetupInfoItem(ScreenSprites::Find(skinData.spriteUI), skinData.name, ItemInfo({}, skinData.mainInfo, false));
    const ItemInfo subInfo({}, skinData.subInfo, false);
    if (ownedSkin && ownedSkin->isOwned) {
        const Ref<NewSkinShopButton> self = this;
        // An owned skin needs no video, so the empty last action hides that button.
        shop->SetupShopInfo(subInfo, ownedSkin->isUsing ? "Equipped" : "Equip", "Buy", std::nullopt,
                            {this, [shop, self] { shop->UpdateSkinUsing(self); }}, nullptr);
    } else {
        std::optional<std::string> countReward;
        // Progress is shown only when more than one video is needed: 1 of 3 reads "1/3", while a
        // total of 1 shows no counter.
        if (ownedSkin && ownedSkin->totalReward >= 2) {
            countReward = fmt::format("{0}/{1}", ownedSkin->currentReward, ownedSkin->totalReward);
        }
        shop->SetupShopInfo(subInfo, fmt::format("{0}", skinData.priceInShop), "Buy", countReward,
                            {this, [this] { Buy(); }}, {this, [this] { RewardBuy(); }});
    }
    shop->UpdateChooseButton(nullptr, this, nullptr);
}

void NewSkinShopButton::Buy() {
    if (!ownedSkin) return;
    // Gold equal to the price is enough. When short, the lobby is told to offer 500 coins and
    // neither the record nor the gold changes.
    if (::Profile().GetGold() < skinData.priceInShop) {
        notEnoughCoinEvent.Raise(500);
        return;
    }
    SkinSave::UpdateBuy(true, *ownedSkin);
    if (const Ref<NewShopUI> shop = NewShopUI::Instance()) shop->UpdateSkinUsing(this);
    ::Profile().RemoveGold(skinData.priceInShop, "shop_buy_" + skinData.name);
    SetupInfoShop();
}

void NewSkinShopButton::RewardBuy() {
    if (const Ref<Vorlen::AdManager> ads = Vorlen::AdManager::Instance()) {
        ads->ShowAdsReward({this, &NewSkinShopButton::RewardAds}, "reward_shop_buy_item_" + skinData.name, true);
    }
}

// Callback of the rewarded video. Each run counts one video, and the skin is worn and marked as
// bought only once the record reports the reward as earned.
void NewSkinShopButton::RewardAds() {
    if (!ownedSkin) return;
    SkinSave::UpdateReward(*ownedSkin);
    if (SkinSave::IsGetReward(*ownedSkin)) {
        if (const Ref<NewShopUI> shop = NewShopUI::Instance()) shop->UpdateSkinUsing(this);
        SkinSave::UpdateBuy(true, *ownedSkin);
    }
    // Runs even when nothing was unlocked, so that the counter shows the new video.
    SetupInfoShop();
}

void NewSkinShopButton::UpdateUsing(bool isUsing) {
    if (ownedSkin) SkinSave::UpdateUsing(isUsing, *ownedSkin);
}

}  // namespace Quenda::Garrowen
