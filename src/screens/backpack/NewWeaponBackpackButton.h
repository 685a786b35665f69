#pragma once

#include <optional>

#include "core/catalogs/OwnedItems.h"
#include "core/catalogs/WeaponData.h"
#include "screens/backpack/NewItemBackpackButton.h"

class Button;

namespace Quenda::Garrowen {

/// An owned gun in the backpack: shows its level, damage and magazine, equips it and upgrades it for a video.
class NewWeaponBackpackButton : public NewItemBackpackButton {
public:
    Ref<Button> weaponChooseButton;
    Ref<UiImage> weaponImage;
    ::WeaponData WeaponData;
    std::optional<::OwnedWeapon> OwnedWeapon;

    void OnCreated() override;
    /// Hides the button when the gun is not owned.
    void Init(const ::WeaponData& data);
    void SetupInfoBackpack() override;
    void RewardUpgrade() override;
    void Upgrade() override;
    void UpdateUsing(bool isUsing);
};

}  // namespace Quenda::Garrowen
