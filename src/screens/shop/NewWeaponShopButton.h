#pragma once

#include <optional>

#include "core/catalogs/OwnedItems.h"
#include "core/catalogs/WeaponData.h"
#include "screens/shop/NewItemShopButton.h"

class Button;

namespace Quenda::Garrowen {

/// A gun or a trap in the shop. A gun is owned once and then equipped; a trap is stock, bought again and again.
class NewWeaponShopButton : public NewItemShopButton {
public:
    Ref<Button> weaponChooseButton;
    Ref<UiImage> weaponImage;
    ::WeaponData WeaponData;
    std::optional<::OwnedWeapon> OwnedWeapon;

    void OnCreated() override;
    void Init(const ::WeaponData& data);
    void SetupInfoShop() override;
    void Buy() override;
    void RewardBuy() override;
    void RewardAds() override;
    /// Stores the in-use flag of this gun's record.
    void UpdateUsing(bool isUsing);
};

}  // namespace Quenda::Garrowen
