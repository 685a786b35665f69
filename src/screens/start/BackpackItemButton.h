/*
 * Declares a backpack row that keeps a trap's catalogue entry, its saved record and its choice
 * flag beside the widgets showing them. Init must run before the row means anything, as it fills
 * the first two.
 */
#pragma once

#include <optional>

#include "core/catalogs/OwnedItems.h"
#include "core/catalogs/WeaponData.h"
#include "engine/base/EventChannel.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

class Button;
class Label;
class UiImage;

namespace Quenda::Garrowen {

/// One trap of the backpack: chosen or not, added for a rewarded video when there are none.
class BackpackItemButton : public Component {
public:
    // Raised after each change of choice, once the row is redrawn.
    EventChannel<> updateTrapCountChooseEvent;
    Ref<Button> chooseButton;
    /// The video badge.
    Ref<UiImage> iconAds;
    Ref<UiImage> weaponImage;
    Ref<Label> textWeaponName;
    Ref<Label> textCount;
    Ref<Label> textWeaponChoose;
    Color colorChoose = Color::Hex(0xFFD45E);
    Color colorUnChoose = Color::Hex(0x8FD8D0);
    // Copied from weaponData at each redraw.
    int id = 0;
    WeaponData weaponData;
    std::optional<OwnedWeapon> ownedWeapon;
    // Not saved: activating the row sets it back to false.
    bool isChoose = false;

    void Init(const WeaponData& item);
    void Setup();
    void UpdateInformation();
    void ShowAdReward();
    void Reward();
    void OnChooseButtonClick();
    void ActionToList(bool chosen);

    void OnActivated() override;

private:
    // A missing record counts as zero stock.
    int Count() const { return ownedWeapon ? ownedWeapon->count : 0; }
    bool IsSpecial() const { return ownedWeapon ? ownedWeapon->isSpecial : false; }
    void Rewire(void (BackpackItemButton::*handler)());
};

}  // namespace Quenda::Garrowen
