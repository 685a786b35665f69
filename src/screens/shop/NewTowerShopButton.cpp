/*
 * Sells towers as stock. SetupInfoShop loads the saved record and fills the shop's info area with
 * damage, count, price and video progress. Buy and the video reward each add one tower and then
 * run SetupInfoShop again, so the price stays on offer and there is no equip state.
 */
#include "screens/shop/NewTowerShopButton.h"

#include <fmt/core.h>

#include "core/catalogs/TowerSave.h"
#include "core/wallet/Profile.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "screens/base/ScreenSprites.h"
#include "screens/shop/NewShopUI.h"
#include "services/ads/AdManager.h"

namespace Quenda::Garrowen {

void NewTowerShopButton::OnCreated() {
    NewItemShopButton::OnCreated();
    if (towerChooseButton) towerChooseButton->onClick.Subscribe(this, &NewTowerShopButton::SetupInfoShop);
}

void NewTowerShopButton::Init(const TowerData& data) {
    towerData = data;
    if (towerImage) towerImage->sprite = ScreenSprites::Find(data.spriteUI);
}

void NewTowerShopButton::SetupInfoShop() {
    const Ref<NewShopUI> shop = NewShopUI::Instance();
    if (!shop) return;
    // Buy and RewardAds work on the record loaded here and return early while there is none, so
    // the item must have been described once before it can be bought.
    ownedTower = TowerSave::Load(towerData);
    shop->SetupInfoItem(
        ScreenSprites::Find(towerData.spriteUI), towerData.name,
        ItemInfo(damage, fmt::format("<color=#7F7CB3>Damage:</color> {0}", towerData.BaseDamage()), true));
    const ItemInfo subInfo(count, fmt::format("<color=#7F7CB3>Count:</color> {0}", ownedTower ? ownedTower->count : 0),
                           true);
    std::optional<std::string> countReward;
    // A total of 3 with 2 videos counted reads "2/3"; a total below 2 shows no counter.
    if (ownedTower && ownedTower->totalReward >= 2) {
        countReward = fmt::format("{0}/{1}", ownedTower->currentReward, ownedTower->totalReward);
    }
    shop->SetupShopInfo(subInfo, fmt::format("{0}", towerData.priceInShop), "Buy", countReward,
                        {this, [this] { Buy(); }}, {this, [this] { RewardBuy(); }});
    shop->UpdateChooseButton(nullptr, nullptr, this);
}

void NewTowerShopButton::Buy() {
    if (!ownedTower) return;
    if (::Profile().GetGold() < towerData.priceInShop) {
        // When gold is short, the lobby is told to offer 100 coins and the purchase stops before
        // anything changes.
        notEnoughCoinEvent.Raise(100);
        return;
    }
    TowerSave::Update(1, *ownedTower);
    ::Profile().RemoveGold(towerData.priceInShop, "shop_buy_" + towerData.name);
    // Reloads the record, so it has to follow the stock update.
    SetupInfoShop();
}

void NewTowerShopButton::RewardBuy() {
    if (const Ref<Vorlen::AdManager> ads = Vorlen::AdManager::Instance()) {
        ads->ShowAdsReward({this, &NewTowerShopButton::RewardAds}, "reward_shop_buy_item_" + towerData.name, true);
    }
}

void NewTowerShopButton::RewardAds() {
    if (!ownedTower) return;
    TowerSave::UpdateReward(*ownedTower);
    if (TowerSave::IsGetReward(*ownedTower)) {
        TowerSave::Update(1, *ownedTower);
        // Starts the count over once a tower has been given, so the next one needs its own videos.
        TowerSave::SetToZeroReward(*ownedTower);
    }
    SetupInfoShop();
}

}  // namespace Quenda::Garrowen
