#pragma once

#include <optional>

#include "core/catalogs/OwnedItems.h"
#include "core/catalogs/TowerData.h"
#include "screens/shop/NewItemShopButton.h"

class Button;

namespace Quenda::Garrowen {

/// A tower in the shop: towers are counted stock, never owned.
class NewTowerShopButton : public NewItemShopButton {
public:
    Ref<Button> towerChooseButton;
    Ref<UiImage> towerImage;
    TowerData towerData;
    std::optional<OwnedTower> ownedTower;

    void OnCreated() override;
    void Init(const TowerData& data);
    /// Loads the record first, so a count bought elsewhere shows.
    void SetupInfoShop() override;
    void Buy() override;
    void RewardBuy() override;
    void RewardAds() override;
};

}  // namespace Quenda::Garrowen
