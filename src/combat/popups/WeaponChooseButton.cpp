/*
 * Loads the player's stock of one catalog trap, draws the button from it and, on a click, hands
 * the trap over at once or after a rewarded video. Init must come first, since LoadData looks the
 * stock up by the entry stored there; Setup loads on demand. Both click paths end in SetTrap,
 * which announces the trap, takes one from the stock and then asks for the popup to close.
 */
#include "combat/popups/WeaponChooseButton.h"

#include <fmt/core.h>

#include "combat/ui/WeaponSprites.h"
#include "core/catalogs/WeaponSave.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"
#include "services/ads/AdManager.h"

void WeaponChooseButton::Init(const WeaponData& data) {
    _weaponData = data;
    _id = data.id;
}

void WeaponChooseButton::LoadData() {
    _ownedWeapon = WeaponSave::Load(_weaponData);
}

void WeaponChooseButton::Setup() {
    if (!_ownedWeapon) LoadData();
    if (!_ownedWeapon) return;
    const int count = Count();
    // At a count of 0 a special trap hides its button, while an ordinary one stays with look 1,
    // the video icon and "Add".
    if (_ownedWeapon->isSpecial && count <= 0) {
        Object().SetActive(false);
        return;
    }
    const bool needsVideo = !_ownedWeapon->isSpecial && count <= 0;
    const size_t look = needsVideo ? 1 : 0;
    if (background && look < backgrounds.size()) background->sprite = backgrounds[look];
    if (iconAds) iconAds->Object().SetActive(needsVideo);
    if (weaponImage) weaponImage->sprite = WeaponSprites::Find(_weaponData.spriteUI);
    if (textCount) textCount->text = fmt::format("x{}", count);
    if (textWeaponChoose) textWeaponChoose->text = count > 0 ? "Use" : "Add";
}

void WeaponChooseButton::OnActivated() {
    if (!chooseButton) return;
    // Clearing first keeps a button that is activated several times from running its action
    // several times a click. The new handler needs a loaded stock, so loading has to come before
    // activation.
    chooseButton->onClick.Clear();
    if (!_ownedWeapon) return;
    chooseButton->onClick.Subscribe(this, [this] {
        // The stock is read at the click, so one handler serves both "Use" and "Add".
        if (Count() <= 0) {
            AddByVideo();
        } else {
            SetTrap();
        }
    });
}

void WeaponChooseButton::SetTrap() {
    setTrapEvent.Raise(_weaponData);
    if (_ownedWeapon) WeaponSave::Update(-1, *_ownedWeapon);
    closeWeaponChooseEvent.Raise();
}

void WeaponChooseButton::AddByVideo() {
    const Ref<Vorlen::AdManager> ads = Vorlen::AdManager::Instance();
    if (!ads) return;
    ads->ShowAdsReward({this,
                        [this] {
                            if (!_ownedWeapon) return;
                            WeaponSave::Update(1, *_ownedWeapon);
                            SetTrap();
                        }},
                       "reward_add_weapon_in_game", true);
}
