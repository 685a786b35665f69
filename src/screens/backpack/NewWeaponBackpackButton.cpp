/*
 * Ties one gun's catalog entry to its saved record and presents both in the backpack's info area.
 * Init loads the pair; then a click, or the screen itself, calls SetupInfoBackpack, which hands
 * texts and callbacks to NewBackpackUI. An upgrade runs from the screen's button through a
 * rewarded video to Upgrade, which draws the info again from the record.
 */
#include "screens/backpack/NewWeaponBackpackButton.h"

#include <fmt/core.h>

#include "core/catalogs/WeaponSave.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "screens/backpack/NewBackpackUI.h"
#include "screens/base/ScreenSprites.h"
#include "services/ads/AdManager.h"

namespace Quenda::Garrowen {

void NewWeaponBackpackButton::OnCreated() {
    NewItemBackpackButton::OnCreated();
    if (weaponChooseButton) weaponChooseButton->onClick.Subscribe(this, &NewWeaponBackpackButton::SetupInfoBackpack);
}

void NewWeaponBackpackButton::Init(const ::WeaponData& data) {
    WeaponData = data;
    OwnedWeapon = WeaponSave::Load(data);
    if (weaponImage) weaponImage->sprite = ScreenSprites::Find(data.spriteUI);
    if (!OwnedWeapon || !OwnedWeapon->isOwned) Object().SetActive(false);
}

void NewWeaponBackpackButton::SetupInfoBackpack() {
    const Ref<NewBackpackUI> backpack = NewBackpackUI::Instance();
    if (!backpack) return;
    // A blank record stands in when none was loaded, so the info lines can still be built.
    const ::OwnedWeapon record = OwnedWeapon.value_or(::OwnedWeapon{});
    const ItemInfo levelInfo(levelIcon, fmt::format("{0}", record.levelUpgrade), true);
    const ItemInfo mainInfo(damageIcon, fmt::format(" {0:.1f}", WeaponData.damage + record.damageUpgrade), true);
    // A gun with a magazine of 30, a reserve of 90 and 60 more from upgrades reads "30/150";
    // anything else shows its count.
    const ItemInfo subInfo = WeaponData.IsGun()
                                 ? ItemInfo(magIcon,
                                            fmt::format("{0}/{1}", WeaponData.magazine,
                                                        WeaponData.remainMagazine + record.totalMagazineUpgrade),
                                            true)
                                 : ItemInfo(countIcon, fmt::format("{0}", record.count), true);
    backpack->SetupInfoItem(ScreenSprites::Find(WeaponData.spriteUI), WeaponData.nameOnButton, levelInfo, mainInfo,
                            subInfo);
    if (OwnedWeapon && OwnedWeapon->isOwned) {
        const Ref<NewWeaponBackpackButton> self = this;
        backpack->SetupBackpackButton("Upgrade", OwnedWeapon->isUsing ? "Equipped" : "Equip",
                                      {this, [this] { RewardUpgrade(); }},
                                      {this, [backpack, self] { backpack->UpdateGunUsing(self); }});
    }
    // This also moves currentIndex here, so after a click the arrows step on from the clicked
    // button.
    backpack->UpdateChooseButton(this);
}

void NewWeaponBackpackButton::RewardUpgrade() {
    if (const Ref<Vorlen::AdManager> ads = Vorlen::AdManager::Instance()) {
        // The placement carries the gun's name: one named "ak" asks under "rv_upgradeak". The
        // record is not touched until the ad manager calls Upgrade.
        ads->ShowAdsReward({this, &NewWeaponBackpackButton::Upgrade}, "rv_upgrade" + WeaponData.name, true);
    }
}

void NewWeaponBackpackButton::Upgrade() {
    if (!OwnedWeapon) return;
    WeaponSave::Upgrade(*OwnedWeapon, WeaponData);
    SetupInfoBackpack();
}

void NewWeaponBackpackButton::UpdateUsing(bool isUsing) {
    if (OwnedWeapon) WeaponSave::UpdateUsing(isUsing, *OwnedWeapon);
}

}  // namespace Quenda::Garrowen
