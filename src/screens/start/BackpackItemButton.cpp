/*
 * Draws one backpack trap and handles its clicks. Init loads the saved record and Setup picks the
 * click handler by stock: the rewarded video at zero, the choice toggle otherwise. Both paths end
 * in ActionToList, which redraws the row and then raises the change event.
 */
#include "screens/start/BackpackItemButton.h"

#include <fmt/format.h>

#include "combat/ui/WeaponSprites.h"
#include "core/catalogs/WeaponSave.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"
#include "screens/base/RewardedVideo.h"

namespace Quenda::Garrowen {

void BackpackItemButton::OnActivated() {
    isChoose = false;
    // A row can be activated before its first Init, when there is no record to draw.
    if (ownedWeapon) UpdateInformation();
}

void BackpackItemButton::Init(const WeaponData& item) {
    weaponData = item;
    ownedWeapon = WeaponSave::Load(item);
    Setup();
}

void BackpackItemButton::Rewire(void (BackpackItemButton::*handler)()) {
    if (!chooseButton) return;
    // Removes every listener, so a click never both plays a video and toggles the choice.
    chooseButton->onClick.Clear();
    chooseButton->onClick.Subscribe(this, handler);
}

void BackpackItemButton::Setup() {
    UpdateInformation();
    Rewire(Count() <= 0 ? &BackpackItemButton::ShowAdReward : &BackpackItemButton::OnChooseButtonClick);
}

void BackpackItemButton::UpdateInformation() {
    const bool none = Count() <= 0;
    const bool special = IsSpecial();
    if (iconAds) iconAds->Object().SetActive(none && !special);
    if (textCount) textCount->text = fmt::format("x{0}", Count());
    id = weaponData.id;
    if (weaponImage) weaponImage->sprite = WeaponSprites::Find(weaponData.spriteUI);
    if (textWeaponChoose) {
        // At zero stock a special trap reads "Buy in shop" and a plain one "Add"; with stock, the
        // choice flag decides.
        textWeaponChoose->text = none ? (special ? "Buy in shop" : "Add") : (isChoose ? "Remove" : "Use");
    }
    if (textWeaponName) textWeaponName->text = weaponData.nameOnButton;
    if (!chooseButton) return;
    // Keeps a special trap without stock from reaching the video handler that Setup wired.
    chooseButton->interactable = !(none && special);
    if (const Ref<UiImage> face = chooseButton->Get<UiImage>()) face->color = isChoose ? colorChoose : colorUnChoose;
}

void BackpackItemButton::ShowAdReward() {
    RewardedVideo::Show({this, &BackpackItemButton::Reward}, "reward_choose_weapon_add");
}

void BackpackItemButton::Reward() {
    if (ownedWeapon) WeaponSave::Update(1, *ownedWeapon);
    isChoose = !isChoose;
    ActionToList(isChoose);
    // There is stock now, so the next click should toggle the choice and not play another video.
    Rewire(&BackpackItemButton::OnChooseButtonClick);
}

void BackpackItemButton::OnChooseButtonClick() {
    isChoose = !isChoose;
    ActionToList(isChoose);
}

void BackpackItemButton::ActionToList(bool /*chosen*/) {
    UpdateInformation();
    updateTrapCountChooseEvent.Raise();
}

}  // namespace Quenda::Garrowen
