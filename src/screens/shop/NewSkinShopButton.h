#pragma once

#include <optional>

#include "core/catalogs/OwnedItems.h"
#include "core/catalogs/SkinData.h"
#include "screens/shop/NewItemShopButton.h"

class Button;

namespace Quenda::Garrowen {

/// A skin in the shop: bought or unlocked once, then worn.
class NewSkinShopButton : public NewItemShopButton {
public:
    Ref<Button> skinChooseButton;
    Ref<UiImage> skinImage;
    SkinData skinData;
    std::optional<OwnedSkin> ownedSkin;

    void OnCreated() override;
    void Init(const SkinData& data);
    void SetupInfoShop() override;
    void Buy() override;
    void RewardBuy() override;
    void RewardAds() override;
    void UpdateUsing(bool isUsing);
};

}  // namespace Quenda::Garrowen
