#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/catalogs/ItemInfo.h"
#include "core/catalogs/SkinData.h"
#include "core/catalogs/TowerData.h"
#include "core/catalogs/WeaponData.h"
#include "engine/base/Callback.h"
#include "engine/render/Texture.h"
#include "engine/scene/Template.h"
#include "services/utilities/Singleton.h"

class Button;
class Label;
class UiImage;

namespace Quenda::Garrowen {

class NewWeaponShopButton;
class NewSkinShopButton;
class NewTowerShopButton;

/// The lobby's item shop: tabs of guns, traps, special traps, towers and skins over one row of item buttons, and an
/// info area with a coin button and a video button for the chosen item. Every item on show has a button of its own.
class NewShopUI : public Singleton<NewShopUI> {
public:
    enum class ShopTabType { Trap = 0, Gun = 1, SpecialTrap = 2, Tower = 3, Skin = 4 };

    /// One tab.
    struct ButtonShopValue {
        Ref<Button> tabButton;
        ShopTabType typeButton = ShopTabType::Gun;
        Ref<UiImage> tabBackground;
        /// [0] not chosen, [1] chosen.
        std::array<Sprite, 2> tabBackgroundChoose;
    };

    /// Ends with the button that gave it.
    using Action = Callback<>;

    std::vector<Ref<SceneObject>> uisHideWhenShow;
    const WeaponDataSO* weaponDataSo = nullptr;
    const SkinDataSO* skinDataSo = nullptr;
    const TowerDataSO* towerDataSo = nullptr;
    Ref<Button> shopButton;
    Ref<Button> closeButton;
    TemplateOf<NewWeaponShopButton> prefabNewWeaponButton;
    TemplateOf<NewSkinShopButton> prefabNewSkinButton;
    TemplateOf<NewTowerShopButton> prefabNewTowerButton;
    Ref<SceneObject> contentShop;

    Ref<UiImage> itemShow;
    Ref<Label> nameItemText;
    Ref<UiImage> mainInfoImage;
    Ref<Label> mainInfoText;
    Ref<UiImage> subInfoImage;
    Ref<Label> subInfoText;
    Ref<SceneObject> iconCoin;
    Ref<Label> buyButtonText;
    Ref<Button> buyButton;
    Ref<Label> rewardButtonText;
    Ref<Button> rewardBuyButton;
    Ref<Label> countRewardText;

    std::vector<ButtonShopValue> buttonValues;

    std::vector<Ref<NewWeaponShopButton>> NewWeaponShopButtons;
    std::vector<Ref<NewSkinShopButton>> NewSkinShopButtons;
    std::vector<Ref<NewTowerShopButton>> NewTowerShopButtons;

    const std::vector<WeaponData>& Traps() const;
    const std::vector<WeaponData>& SpecialTraps() const;
    const std::vector<WeaponData>& Guns() const;
    const std::vector<SkinData>& Skins() const;
    const std::vector<TowerData>& Towers() const;

    void EnsureUnique() override;
    void Init() override;
    void OnStarted() override;

    /// Make buttons until there is one for each entry, then hide them all. Call only while none is on show: the
    /// pool may still hold buttons of ours that were shown without it, and those are passed over, never handed out
    /// twice.
    void SpawnWeaponShopButton(const std::vector<WeaponData>& list);
    void SpawnSkinShopButton(const std::vector<SkinData>& list);
    void SpawnTowerShopButton(const std::vector<TowerData>& list);

    void ShowShopUI();
    void HideShopUI();
    /// Throws `std::invalid_argument` for a value that names no tab.
    void Setup(ShopTabType type);
    void UpdateTabButton(ShopTabType type);
    /// Shows one button per entry, made first when the row is short, and chooses the first.
    void ShowWeaponShopButton(const std::vector<WeaponData>& list);
    void ShowSkinShopButton(const std::vector<SkinData>& list);
    void ShowTowerShopButton(const std::vector<TowerData>& list);
    void UpdateChooseButton(Ref<NewWeaponShopButton> weaponButton, Ref<NewSkinShopButton> skinButton,
                            Ref<NewTowerShopButton> towerButton);
    void SetupInfoItem(Sprite image, std::string name, ItemInfo mainInfo);
    /// A button whose action is empty is hidden; `countReward` is shown only when given.
    void SetupShopInfo(ItemInfo subInfo, std::string buyText, std::string rewardText,
                       std::optional<std::string> countReward, Action buyAction, Action rewardBuyAction);
    /// Wears this gun and takes the flag off every other.
    void UpdateGunUsing(Ref<NewWeaponShopButton> weaponButton);
    void UpdateSkinUsing(Ref<NewSkinShopButton> skinButton);

private:
    void ReturnAllButtons();
    void AddListenerOrDisable(Ref<Button> button, Action action);
};

}  // namespace Quenda::Garrowen
