#include "screens/backpack/NewBackpackUI.h"

#include <algorithm>

#include "core/catalogs/WeaponSave.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"
#include "screens/backpack/NewWeaponBackpackButton.h"
#include "screens/base/ScreenSprites.h"
#include "services/utilities/SimplePool.h"

namespace Quenda::Garrowen {

namespace {

const std::vector<WeaponData> kNoWeapons;

void ShowInfo(const Ref<UiImage>& icon, const Ref<Label>& text, const ItemInfo& info) {
    if (icon) {
        icon->Object().SetActive(info.isShowIcon);
        if (info.isShowIcon) icon->sprite = ScreenSprites::Find(info.icon);
    }
    if (text) text->text = info.info;
}

}  // namespace

const std::vector<WeaponData>& NewBackpackUI::Guns() const {
    return weaponDataSo ? weaponDataSo->weaponGuns : kNoWeapons;
}

void NewBackpackUI::EnsureUnique() {
    Singleton<NewBackpackUI>::EnsureUnique();
    if (backpackButton) backpackButton->onClick.Subscribe(this, &NewBackpackUI::ShowBackpackUI);
    if (closeButton) closeButton->onClick.Subscribe(this, &NewBackpackUI::HideBackpackUI);
    if (leftButton) leftButton->onClick.Subscribe(this, [this] { MoveChoose(false); });
    if (rightButton) rightButton->onClick.Subscribe(this, [this] { MoveChoose(true); });
    upgradeIconTimer = changeUpgradeIconTime;
}

void NewBackpackUI::OnStarted() {
    Init();
    Object().SetActive(false);
}

void NewBackpackUI::OnFrame() {
    ChangeUpgradeIcon();
}

void NewBackpackUI::Init() {
    SpawnWeaponBackpackButton(Guns());
}

void NewBackpackUI::SpawnWeaponBackpackButton(const std::vector<WeaponData>& list) {
    // As in the shop: the pool's queue may name buttons of ours already, and each is listed once.
    while (prefabNewWeaponButton && NewWeaponBackpackButtons.size() < list.size()) {
        SceneObject& object = SimplePool::Spawn(static_cast<const Template&>(prefabNewWeaponButton), false);
        const Ref<NewWeaponBackpackButton> button = object.Get<NewWeaponBackpackButton>();
        if (!button) break;
        if (std::find(NewWeaponBackpackButtons.begin(), NewWeaponBackpackButtons.end(), button) !=
            NewWeaponBackpackButtons.end())
            continue;
        if (contentBackpack) object.SetParent(contentBackpack, false);
        object.SetLocalPosition({});
        object.SetLocalScale(1);
        NewWeaponBackpackButtons.push_back(button);
    }
    ReturnAllButtons();
}

void NewBackpackUI::ChangeUpgradeIcon() {
    upgradeIconTimer -= Time::Delta();
    if (upgradeIconTimer > 0) return;
    upgradeIconTimer = changeUpgradeIconTime;
    if (upgradeSprites.empty()) return;
    upgradeIconIndex = (upgradeIconIndex + 1) % static_cast<int>(upgradeSprites.size());
    if (upgradeIcon) upgradeIcon->sprite = upgradeSprites[static_cast<size_t>(upgradeIconIndex)];
}

void NewBackpackUI::ShowBackpackUI() {
    for (const Ref<SceneObject>& object : uisHideWhenShow) {
        if (object) object->SetActive(false);
    }
    Object().SetActive(true);
    Setup();
}

void NewBackpackUI::HideBackpackUI() {
    ReturnAllButtons();
    for (const Ref<SceneObject>& object : uisHideWhenShow) {
        if (object) object->SetActive(true);
    }
    Object().SetActive(false);
}

void NewBackpackUI::ReturnAllButtons() {
    for (const Ref<NewWeaponBackpackButton>& button : NewWeaponBackpackButtons) {
        if (button) SimplePool::Despawn(button->Object());
    }
}

void NewBackpackUI::Setup() {
    ReturnAllButtons();
    ShowWeaponBackpackButton(Guns());
}

void NewBackpackUI::ShowWeaponBackpackButton(const std::vector<WeaponData>& list) {
    SpawnWeaponBackpackButton(list);
    for (size_t i = 0; i < list.size() && i < NewWeaponBackpackButtons.size(); ++i) {
        NewWeaponBackpackButtons[i]->Object().SetActive(true);
        NewWeaponBackpackButtons[i]->Init(list[i]);
    }
    if (list.empty() || NewWeaponBackpackButtons.empty()) return;
    NewWeaponBackpackButtons[0]->SetupInfoBackpack();
    currentIndex = 0;
    UpdateChooseButton(NewWeaponBackpackButtons[0]);
}

void NewBackpackUI::UpdateChooseButton(Ref<NewWeaponBackpackButton> weaponButton) {
    if (!weaponButton) return;
    for (size_t i = 0; i < NewWeaponBackpackButtons.size(); ++i) {
        const bool chosen = NewWeaponBackpackButtons[i] == weaponButton;
        if (NewWeaponBackpackButtons[i]) NewWeaponBackpackButtons[i]->UpdateChose(chosen);
        if (chosen) currentIndex = static_cast<int32_t>(i);
    }
}

void NewBackpackUI::MoveChoose(bool isRight) {
    if (NewWeaponBackpackButtons.empty()) return;
    const size_t steps = NewWeaponBackpackButtons.size() + 1;
    for (size_t step = 0; step < steps; ++step) {
        currentIndex = GetNextIndex(isRight);
        const Ref<NewWeaponBackpackButton>& button = NewWeaponBackpackButtons[static_cast<size_t>(currentIndex)];
        if (button && button->Object().IsActive()) break;
    }
    const Ref<NewWeaponBackpackButton> chosen = NewWeaponBackpackButtons[static_cast<size_t>(currentIndex)];
    if (!chosen) return;
    UpdateChooseButton(chosen);
    chosen->SetupInfoBackpack();
}

int NewBackpackUI::GetNextIndex(bool isRight) const {
    const int count = static_cast<int>(NewWeaponBackpackButtons.size());
    int next = currentIndex + (isRight ? 1 : -1);
    if (next < 0) next = count - 1;
    if (next >= count) next = 0;
    return next;
}

void NewBackpackUI::SetupInfoItem(Sprite image, std::string name, ItemInfo levelInfo, ItemInfo mainInfo,
                                  ItemInfo subInfo) {
    if (itemShow) itemShow->sprite = std::move(image);
    if (nameItemText) nameItemText->text = std::move(name);
    ShowInfo(levelInfoImage, levelInfoText, levelInfo);
    ShowInfo(mainInfoImage, mainInfoText, mainInfo);
    ShowInfo(subInfoImage, subInfoText, subInfo);
}

void NewBackpackUI::SetupBackpackButton(std::string upgradeText, std::string useText, Action upgradeAction,
                                        Action useAction) {
    if (upgradeButton) upgradeButton->onClick.Unsubscribe(this);
    if (useButton) useButton->onClick.Unsubscribe(this);
    if (upgradeButtonText) upgradeButtonText->text = std::move(upgradeText);
    if (useButtonText) useButtonText->text = std::move(useText);
    AddListenerOrDisable(upgradeButton, std::move(upgradeAction));
    AddListenerOrDisable(useButton, std::move(useAction));
}

void NewBackpackUI::AddListenerOrDisable(Ref<Button> button, Action action) {
    if (!button) return;
    button->Object().SetActive(static_cast<bool>(action));
    if (action) button->onClick.Subscribe(this, [action] { action(); });
}

void NewBackpackUI::UpdateGunUsing(Ref<NewWeaponBackpackButton> weaponButton) {
    if (useButtonText) useButtonText->text = "Equipped";
    for (const Ref<NewWeaponBackpackButton>& button : NewWeaponBackpackButtons) {
        if (button && button->OwnedWeapon) WeaponSave::UpdateUsing(button == weaponButton, *button->OwnedWeapon);
    }
}

}  // namespace Quenda::Garrowen
