/*
 * Sells guns and traps with one button class, split by IsGun. Init copies the catalogue entry and
 * loads the saved record, and SetupInfoShop turns both into the shop's info area and its two
 * actions. An owned gun can only be equipped, while an unowned gun or any trap is offered for
 * coins or videos. Buy and RewardAds change the record and then run SetupInfoShop again to show
 * the result.
 */
#include "screens/shop/NewWeaponShopButton.h"

#include <fmt/core.h>

#include "core/catalogs/WeaponSave.h"
#include "core/wallet/Profile.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "screens/base/ScreenSprites.h"
#include "screens/shop/NewShopUI.h"
#include "services/ads/AdManager.h"

namespace Quenda::Garrowen {

void NewWeaponShopButton::OnCreated() {
    NewItemShopButton::OnCreated();
    if (weaponChooseButton) weaponChooseButton->onClick.Subscribe(this, &NewWeaponShopButton::SetupInfoShop);
}

void NewWeaponShopButton::Init(const ::WeaponData& data) {
    WeaponData = data;
    OwnedWeapon = WeaponSave::Load(data);
    if (weaponImage) weaponImage->sprite = ScreenSprites::Find(data.spriteUI);
}

void NewWeaponShopButton::SetupInfoShop() {
    const Ref<NewShopUI> shop = NewShopUI::Instance();
    if (!shop) return;
    shop->SetupInfoItem(ScreenSprites::Find(WeaponData.spriteUI), WeaponData.nameOnButton,
                        ItemInfo(damage, fmt::format("<color=#005A8D>Damage:</color> {0}", WeaponData.damage), true));
    const bool gun = WeaponData.IsGun();
    ItemInfo subInfo;
    if (gun) {
        // A missing record counts as no upgrade. The upgrade is added to the spare rounds only:
        // magazine 30, remainMagazine 90 and an upgrade of 30 read "30/120".
        const int extra = OwnedWeapon ? OwnedWeapon->totalMagazineUpgrade : 0;
        subInfo = ItemInfo(
            mag,
            fmt::format("<color=#005A8D>Mag:</color> {0}/{1}", WeaponData.magazine, WeaponData.remainMagazine + extra),
            true);
    } else {
        subInfo = ItemInfo(
            count, fmt::format("<color=#005A8D>Count:</color> {0}", OwnedWeapon ? OwnedWeapon->count : 0), true);
    }
    // Testing for a gun first keeps traps on the buying branch whatever their isOwned flag says,
    // so they can be bought repeatedly.
    if (gun && OwnedWeapon && OwnedWeapon->isOwned) {
        const Ref<NewWeaponShopButton> self = this;
        shop->SetupShopInfo(subInfo, OwnedWeapon->isUsing ? "Equipped" : "Equip", "Buy", std::nullopt,
                            {this, [shop, self] { shop->UpdateGunUsing(self); }}, nullptr);
    } else {
        std::optional<std::string> countReward;
        // With a total of 2 and one video counted the text is "1/2"; a single-video item shows no
        // counter.
        if (OwnedWeapon && OwnedWeapon->totalReward >= 2) {
            countReward = fmt::format("{0}/{1}", OwnedWeapon->currentReward, OwnedWeapon->totalReward);
        }
        shop->SetupShopInfo(subInfo, fmt::format("{0}", WeaponData.priceInShop), "Buy", countReward,
                            {this, [this] { Buy(); }}, {this, [this] { RewardBuy(); }});
    }
    shop->UpdateChooseButton(this, nullptr, nullptr);
}

void NewWeaponShopButton::Buy() {
    if (!OwnedWeapon) return;
    // Checked before any change, so a refused purchase costs nothing and only raises the offer of
    // 100 coins.
    if (::Profile().GetGold() < WeaponData.priceInShop) {
        notEnoughCoinEvent.Raise(100);
        return;
    }
    if (WeaponData.IsGun()) {
        WeaponSave::UpdateBuy(true, *OwnedWeapon);
        // Goes through the shop and not through this button's UpdateUsing, because the shop can
        // also take the flag off the other guns.
        if (const Ref<NewShopUI> shop = NewShopUI::Instance()) shop->UpdateGunUsing(this);
    } else {
        WeaponSave::Update(1, *OwnedWeapon);
    }
    ::Profile().RemoveGold(WeaponData.priceInShop, "shop_buy_" + WeaponData.name);
    SetupInfoShop();
}

void NewWeaponShopButton::RewardBuy() {
    if (const Ref<Vorlen::AdManager> ads = Vorlen::AdManager::Instance()) {
        ads->ShowAdsReward({this, &NewWeaponShopButton::RewardAds}, "reward_shop_buy_item_" + WeaponData.name, true);
    }
}

// Callback of the rewarded video. It counts the video first, since that count decides whether the
// item is given now: a gun becomes owned and worn, a trap gains one in stock.
void NewWeaponShopButton::RewardAds() {
    if (!OwnedWeapon) return;
    WeaponSave::UpdateReward(*OwnedWeapon);
    if (WeaponSave::IsGetReward(*OwnedWeapon)) {
        if (WeaponData.IsGun()) {
            if (const Ref<NewShopUI> shop = NewShopUI::Instance()) shop->UpdateGunUsing(this);
            WeaponSave::UpdateBuy(true, *OwnedWeapon);
        } else {
            WeaponSave::Update(1, *OwnedWeapon);
        }
        // Cleared only after the item is given; for a trap this starts the count towards the next
        // one.
        WeaponSave::SetToZeroReward(*OwnedWeapon);
    }
    SetupInfoShop();
}

void NewWeaponShopButton::UpdateUsing(bool isUsing) {
    if (OwnedWeapon) WeaponSave::UpdateUsing(isUsing, *OwnedWeapon);
}

}  // namespace Quenda::Garrowen
