#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/catalogs/ItemInfo.h"
#include "core/catalogs/WeaponData.h"
#include "engine/base/Callback.h"
#include "engine/render/Texture.h"
#include "engine/scene/Template.h"
#include "services/utilities/Singleton.h"

class Button;
class Label;
class UiImage;

namespace Quenda::Garrowen {

class NewWeaponBackpackButton;

/// The lobby's gun backpack: the guns the user owns, the chosen one's level, damage and magazine, equipping it and
/// upgrading it for a rewarded video.
class NewBackpackUI : public Singleton<NewBackpackUI> {
public:
    /// Ends with the button that gave it.
    using Action = Callback<>;

    std::vector<Ref<SceneObject>> uisHideWhenShow;
    const WeaponDataSO* weaponDataSo = nullptr;
    Ref<Button> backpackButton;
    Ref<Button> closeButton;
    TemplateOf<NewWeaponBackpackButton> prefabNewWeaponButton;
    Ref<SceneObject> contentBackpack;

    Ref<UiImage> itemShow;
    Ref<Label> nameItemText;
    Ref<UiImage> levelInfoImage;
    Ref<Label> levelInfoText;
    Ref<UiImage> mainInfoImage;
    Ref<Label> mainInfoText;
    Ref<UiImage> subInfoImage;
    Ref<Label> subInfoText;

    Ref<Label> upgradeButtonText;
    Ref<Button> upgradeButton;
    Ref<UiImage> upgradeIcon;
    std::vector<Sprite> upgradeSprites;
    /// Seconds a frame of the upgrade icon shows.
    float changeUpgradeIconTime = 0.05f;
    float upgradeIconTimer = 0;
    int upgradeIconIndex = 0;

    Ref<Button> useButton;
    Ref<Label> useButtonText;
    Ref<Button> leftButton;
    Ref<Button> rightButton;

    std::vector<Ref<NewWeaponBackpackButton>> NewWeaponBackpackButtons;
    int32_t currentIndex = 0;

    const std::vector<WeaponData>& Guns() const;

    void EnsureUnique() override;
    void Init() override;
    void OnStarted() override;
    void OnFrame() override;

    void SpawnWeaponBackpackButton(const std::vector<WeaponData>& list);
    void ChangeUpgradeIcon();
    void ShowBackpackUI();
    void HideBackpackUI();
    void Setup();
    void ShowWeaponBackpackButton(const std::vector<WeaponData>& list);
    void UpdateChooseButton(Ref<NewWeaponBackpackButton> weaponButton);
    /// Steps to the next shown button that way, wrapping round.
    void MoveChoose(bool isRight);
    int GetNextIndex(bool isRight) const;
    void SetupInfoItem(Sprite image, std::string name, ItemInfo levelInfo, ItemInfo mainInfo, ItemInfo subInfo);
    /// A button whose action is empty is hidden.
    void SetupBackpackButton(std::string upgradeText, std::string useText, Action upgradeAction, Action useAction);
    /// Wears this gun and takes the flag off every other.
    void UpdateGunUsing(Ref<NewWeaponBackpackButton> weaponButton);

private:
    void ReturnAllButtons();
    void AddListenerOrDisable(Ref<Button> button, Action action);
};

}  // namespace Quenda::Garrowen
