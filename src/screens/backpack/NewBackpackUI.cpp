/*
 * Runs the gun backpack screen over a row of pooled buttons whose positions match the catalog's.
 * Opening the screen fills the row, and a button whose gun is not owned hides itself but keeps its
 * place. The chosen button pushes its own texts and actions into the info area and has itself
 * marked here. Clicks and arrows share currentIndex, so each carries on from where the other left
 * it.
 */
#include "screens/backpack/NewBackpackUI.h"

#include "core/catalogs/WeaponSave.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"
#include "screens/backpack/NewWeaponBackpackButton.h"
#include "screens/base/ItemRow.h"

namespace Quenda::Garrowen {

namespace {

// Guns() returns a reference, so its empty answer needs an object that outlives the call.
const std::vector<WeaponData> kNoWeapons;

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
    // The timer starts full so that the first picture stands for a whole period; from 0 the first
    // frame would already move on.
    upgradeIconTimer = changeUpgradeIconTime;
}

void NewBackpackUI::OnStarted() {
    // The row is built before the object goes inactive, ahead of the first opening.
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
    ItemRow::Grow(NewWeaponBackpackButtons, prefabNewWeaponButton, list.size(), contentBackpack);
    // New buttons go straight back to the pool but stay in NewWeaponBackpackButtons, so the next
    // call finds the row long enough and spawns nothing. Putting them on display is left to
    // ItemRow::Show.
    ReturnAllButtons();
}

void NewBackpackUI::ChangeUpgradeIcon() {
    upgradeIconTimer -= Time::Delta();
    if (upgradeIconTimer > 0) return;
    // Time overrun is dropped and at most one picture is stepped a frame: with a period of 0.05
    // and frames of 0.02 s, the change comes on the third frame, after 0.06 s.
    upgradeIconTimer = changeUpgradeIconTime;
    if (upgradeSprites.empty()) return;
    upgradeIconIndex = (upgradeIconIndex + 1) % static_cast<int>(upgradeSprites.size());
    if (upgradeIcon) upgradeIcon->sprite = upgradeSprites[static_cast<size_t>(upgradeIconIndex)];
}

void NewBackpackUI::ShowBackpackUI() {
    ItemRow::SetActive(uisHideWhenShow, false);
    Object().SetActive(true);
    Setup();
}

void NewBackpackUI::HideBackpackUI() {
    ReturnAllButtons();
    ItemRow::SetActive(uisHideWhenShow, true);
    Object().SetActive(false);
}

void NewBackpackUI::ReturnAllButtons() {
    ItemRow::Hide(NewWeaponBackpackButtons);
}

void NewBackpackUI::Setup() {
    ReturnAllButtons();
    ShowWeaponBackpackButton(Guns());
}

void NewBackpackUI::ShowWeaponBackpackButton(const std::vector<WeaponData>& list) {
    SpawnWeaponBackpackButton(list);
    // Each button is activated before its Init, which may switch it off again for a gun not owned.
    // The count below must therefore come after this and read the active state, not the list's
    // size.
    ItemRow::Show(NewWeaponBackpackButtons, list);
    // The arrows step between the guns owned: with one or none there is nothing to step to.
    int owned = 0;
    for (const Ref<NewWeaponBackpackButton>& button : NewWeaponBackpackButtons) {
        if (button && button->Object().IsActive()) ++owned;
    }
    for (const Ref<Button>& arrow : {leftButton, rightButton}) {
        if (arrow) arrow->Object().SetActive(owned > 1);
    }
    if (list.empty() || NewWeaponBackpackButtons.empty()) return;
    NewWeaponBackpackButtons[0]->SetupInfoBackpack();
    currentIndex = 0;
    UpdateChooseButton(NewWeaponBackpackButtons[0]);
}

void NewBackpackUI::UpdateChooseButton(Ref<NewWeaponBackpackButton> weaponButton) {
    if (!weaponButton) return;
    // The whole row is walked so that the former choice loses its mark. A button that is not in
    // the row clears every mark and leaves currentIndex as it was.
    for (size_t i = 0; i < NewWeaponBackpackButtons.size(); ++i) {
        const bool chosen = NewWeaponBackpackButtons[i] == weaponButton;
        if (NewWeaponBackpackButtons[i]) NewWeaponBackpackButtons[i]->UpdateChose(chosen);
        if (chosen) currentIndex = static_cast<int32_t>(i);
    }
}

void NewBackpackUI::MoveChoose(bool isRight) {
    if (NewWeaponBackpackButtons.empty()) return;
    // The bound ends the search when no button is active. Otherwise it stops sooner: with 3
    // buttons and only the middle one shown, going right from 1 tries 2, 0 and then 1, where it
    // stops.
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

// Wraps at both ends: with 4 buttons, left from 0 gives 3 and right from 3 gives 0. An empty row
// would give -1 going left, which is no index, so MoveChoose checks for that first.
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
    ItemRow::ShowInfo(levelInfoImage, levelInfoText, levelInfo);
    ItemRow::ShowInfo(mainInfoImage, mainInfoText, mainInfo);
    ItemRow::ShowInfo(subInfoImage, subInfoText, subInfo);
}

void NewBackpackUI::SetupBackpackButton(std::string upgradeText, std::string useText, Action upgradeAction,
                                        Action useAction) {
    // The former gun's listeners must go before new ones are added, or one click would run the
    // actions of several guns.
    if (upgradeButton) upgradeButton->onClick.Unsubscribe(this);
    if (useButton) useButton->onClick.Unsubscribe(this);
    if (upgradeButtonText) upgradeButtonText->text = std::move(upgradeText);
    if (useButtonText) useButtonText->text = std::move(useText);
    AddListenerOrDisable(upgradeButton, std::move(upgradeAction));
    AddListenerOrDisable(useButton, std::move(useAction));
}

void NewBackpackUI::AddListenerOrDisable(Ref<Button> button, Action action) {
    ItemRow::AddListenerOrDisable(this, button, std::move(action));
}

// The label is set by hand because the info area is not rebuilt here. Every button with a record
// gets its flag written, hidden ones included, so the gun worn before loses it in the same pass.
void NewBackpackUI::UpdateGunUsing(Ref<NewWeaponBackpackButton> weaponButton) {
    if (useButtonText) useButtonText->text = "Equipped";
    for (const Ref<NewWeaponBackpackButton>& button : NewWeaponBackpackButtons) {
        if (button && button->OwnedWeapon) WeaponSave::UpdateUsing(button == weaponButton, *button->OwnedWeapon);
    }
}

}  // namespace Quenda::Garrowen
