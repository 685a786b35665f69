/*
 * Runs the lobby's item shop. Opening it or clicking a tab leads to Setup, which hides every row,
 * marks the tab, grows the matching row to the length of its catalogue list and shows it. The
 * first item then describes itself: its SetupInfoShop calls back into SetupInfoItem and
 * SetupShopInfo, which fill the shared info area and rewire its two buttons. Guns, traps and
 * special traps share the weapon buttons, while skins and towers have rows of their own.
 */
#include "screens/shop/NewShopUI.h"

#include <stdexcept>

#include "core/catalogs/SkinSave.h"
#include "core/catalogs/WeaponSave.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"
#include "screens/base/ItemRow.h"
#include "screens/shop/NewSkinShopButton.h"
#include "screens/shop/NewTowerShopButton.h"
#include "screens/shop/NewWeaponShopButton.h"

namespace Quenda::Garrowen {

namespace {

// The list getters return references, so the empty lists used when a catalogue is unset must
// outlive the call.
const std::vector<WeaponData> kNoWeapons;
const std::vector<SkinData> kNoSkins;
const std::vector<TowerData> kNoTowers;

// Compares by identity, so at most one distinct button gets the chosen look and the rest of the
// row loses it.
template <class T>
void Choose(const std::vector<Ref<T>>& buttons, const Ref<T>& chosen) {
    for (const Ref<T>& button : buttons) {
        if (button) button->UpdateChose(button == chosen);
    }
}

}  // namespace

const std::vector<WeaponData>& NewShopUI::Traps() const {
    return weaponDataSo ? weaponDataSo->weaponTraps : kNoWeapons;
}

const std::vector<WeaponData>& NewShopUI::SpecialTraps() const {
    return weaponDataSo ? weaponDataSo->weaponSpecialTraps : kNoWeapons;
}

const std::vector<WeaponData>& NewShopUI::Guns() const {
    return weaponDataSo ? weaponDataSo->weaponGuns : kNoWeapons;
}

const std::vector<SkinData>& NewShopUI::Skins() const {
    return skinDataSo ? skinDataSo->skins : kNoSkins;
}

const std::vector<TowerData>& NewShopUI::Towers() const {
    return towerDataSo ? towerDataSo->towerDatas : kNoTowers;
}

void NewShopUI::EnsureUnique() {
    Singleton<NewShopUI>::EnsureUnique();
    if (shopButton) shopButton->onClick.Subscribe(this, &NewShopUI::ShowShopUI);
    if (closeButton) closeButton->onClick.Subscribe(this, &NewShopUI::HideShopUI);
    for (const ButtonShopValue& value : buttonValues) {
        // Copied so that the handler captures the tab's value and not a reference into the loop.
        const ShopTabType type = value.typeButton;
        if (value.tabButton) value.tabButton->onClick.Subscribe(this, [this, type] { Setup(type); });
    }
}

void NewShopUI::OnStarted() {
    Init();
    // The shop hides itself only after Init has made the first buttons, and waits for ShowShopUI.
    Object().SetActive(false);
}

// Only guns and skins are made ahead. Tower buttons are made when their tab is first shown, and a
// trap list longer than the gun list grows the weapon row then: 5 guns and 8 traps mean three more
// buttons.
void NewShopUI::Init() {
    SpawnWeaponShopButton(Guns());
    SpawnSkinShopButton(Skins());
}

void NewShopUI::SpawnWeaponShopButton(const std::vector<WeaponData>& list) {
    ItemRow::Grow(NewWeaponShopButtons, prefabNewWeaponButton, list.size(), contentShop);
    ItemRow::Hide(NewWeaponShopButtons);
}

void NewShopUI::SpawnSkinShopButton(const std::vector<SkinData>& list) {
    ItemRow::Grow(NewSkinShopButtons, prefabNewSkinButton, list.size(), contentShop);
    ItemRow::Hide(NewSkinShopButtons);
}

void NewShopUI::SpawnTowerShopButton(const std::vector<TowerData>& list) {
    ItemRow::Grow(NewTowerShopButtons, prefabNewTowerButton, list.size(), contentShop);
    ItemRow::Hide(NewTowerShopButtons);
}

void NewShopUI::ShowShopUI() {
    ItemRow::SetActive(uisHideWhenShow, false);
    Object().SetActive(true);
    // Opening always lands on the gun tab, whichever tab was open before.
    Setup(ShopTabType::Gun);
}

void NewShopUI::HideShopUI() {
    ReturnAllButtons();
    ItemRow::SetActive(uisHideWhenShow, true);
    Object().SetActive(false);
}

void NewShopUI::ReturnAllButtons() {
    ItemRow::Hide(NewWeaponShopButtons);
    ItemRow::Hide(NewSkinShopButtons);
    ItemRow::Hide(NewTowerShopButtons);
}

void NewShopUI::Setup(ShopTabType type) {
    // Must come first, because the Spawn methods called further down require that no button is on
    // show.
    ReturnAllButtons();
    UpdateTabButton(type);
    switch (type) {
        case ShopTabType::Trap: return ShowWeaponShopButton(Traps());
        case ShopTabType::Gun: return ShowWeaponShopButton(Guns());
        case ShopTabType::SpecialTrap: return ShowWeaponShopButton(SpecialTraps());
        case ShopTabType::Tower: return ShowTowerShopButton(Towers());
        case ShopTabType::Skin: return ShowSkinShopButton(Skins());
    }
    // Reached only by a value outside the enum, such as 7. By then the rows are already hidden and
    // the tabs redrawn, so a caller that catches this is left with an empty row.
    throw std::invalid_argument("type");
}

void NewShopUI::UpdateTabButton(ShopTabType type) {
    for (const ButtonShopValue& value : buttonValues) {
        // The comparison is the index: false picks sprite 0 and true picks sprite 1.
        if (value.tabBackground) value.tabBackground->sprite = value.tabBackgroundChoose[value.typeButton == type];
    }
}

void NewShopUI::ShowWeaponShopButton(const std::vector<WeaponData>& list) {
    SpawnWeaponShopButton(list);
    ItemRow::Show(NewWeaponShopButtons, list);
    // With no entries there is no first item to describe, so the info area keeps its last
    // contents.
    if (list.empty() || NewWeaponShopButtons.empty()) return;
    NewWeaponShopButtons[0]->SetupInfoShop();
    UpdateChooseButton(NewWeaponShopButtons[0], nullptr, nullptr);
}

void NewShopUI::ShowSkinShopButton(const std::vector<SkinData>& list) {
    SpawnSkinShopButton(list);
    ItemRow::Show(NewSkinShopButtons, list);
    if (list.empty() || NewSkinShopButtons.empty()) return;
    NewSkinShopButtons[0]->SetupInfoShop();
    UpdateChooseButton(nullptr, NewSkinShopButtons[0], nullptr);
}

void NewShopUI::ShowTowerShopButton(const std::vector<TowerData>& list) {
    SpawnTowerShopButton(list);
    ItemRow::Show(NewTowerShopButtons, list);
    if (list.empty() || NewTowerShopButtons.empty()) return;
    NewTowerShopButtons[0]->SetupInfoShop();
    UpdateChooseButton(nullptr, nullptr, NewTowerShopButtons[0]);
}

// Callers pass one button and two nulls. A null leaves its row untouched, so only the row of the
// given kind is redrawn.
void NewShopUI::UpdateChooseButton(Ref<NewWeaponShopButton> weaponButton, Ref<NewSkinShopButton> skinButton,
                                   Ref<NewTowerShopButton> towerButton) {
    if (weaponButton) Choose(NewWeaponShopButtons, weaponButton);
    if (skinButton) Choose(NewSkinShopButtons, skinButton);
    if (towerButton) Choose(NewTowerShopButtons, towerButton);
}

void NewShopUI::SetupInfoItem(Sprite image, std::string name, ItemInfo mainInfo) {
    if (itemShow) itemShow->sprite = std::move(image);
    if (nameItemText) nameItemText->text = std::move(name);
    ItemRow::ShowInfo(mainInfoImage, mainInfoText, mainInfo);
}

void NewShopUI::SetupShopInfo(ItemInfo subInfo, std::string buyText, std::string rewardText,
                              std::optional<std::string> countReward, Action buyAction, Action rewardBuyAction) {
    ItemRow::ShowInfo(subInfoImage, subInfoText, subInfo);
    if (countRewardText) {
        countRewardText->Object().SetActive(countReward.has_value());
        if (countReward) countRewardText->text = *countReward;
    }
    // The info area's buttons serve every item in turn. Without dropping the shop's earlier
    // listener, one click would also run the action of the item chosen before.
    if (buyButton) buyButton->onClick.Unsubscribe(this);
    if (rewardBuyButton) rewardBuyButton->onClick.Unsubscribe(this);
    // The text decides the layout. "Equip" and "Equipped" are centred without the coin, while
    // anything else, such as "250", is taken as a price and set left with the coin shown. Changing
    // either word in the item buttons means changing it here too.
    const bool equip = buyText == "Equip" || buyText == "Equipped";
    if (buyButtonText) {
        buyButtonText->text = buyText;
        buyButtonText->alignment = equip ? Alignment::MiddleCenter : Alignment::MiddleLeft;
    }
    if (iconCoin) iconCoin->SetActive(!equip);
    if (rewardButtonText) rewardButtonText->text = std::move(rewardText);
    AddListenerOrDisable(buyButton, std::move(buyAction));
    AddListenerOrDisable(rewardBuyButton, std::move(rewardBuyAction));
}

void NewShopUI::AddListenerOrDisable(Ref<Button> button, Action action) {
    ItemRow::AddListenerOrDisable(this, button, std::move(action));
}

// Walks the whole weapon row and writes a flag to each loaded record, so choosing the second of
// three guns stores false, true, false. A null argument would clear them all. The label is set
// here because the equip action does not refill the info area.
void NewShopUI::UpdateGunUsing(Ref<NewWeaponShopButton> weaponButton) {
    if (buyButtonText) buyButtonText->text = "Equipped";
    for (const Ref<NewWeaponShopButton>& button : NewWeaponShopButtons) {
        if (button && button->OwnedWeapon) WeaponSave::UpdateUsing(button == weaponButton, *button->OwnedWeapon);
    }
}

// Works like UpdateGunUsing, over the skin row and its records.
void NewShopUI::UpdateSkinUsing(Ref<NewSkinShopButton> skinButton) {
    if (buyButtonText) buyButtonText->text = "Equipped";
    for (const Ref<NewSkinShopButton>& button : NewSkinShopButtons) {
        if (button && button->ownedSkin) SkinSave::UpdateUsing(button == skinButton, *button->ownedSkin);
    }
}

}  // namespace Quenda::Garrowen
