/*
 * Opens on its show channel with the traps that fit the given spot, and closes on its close
 * channel. OnStarted spawns one button per catalog trap and hides them; ShowPopup then sorts these
 * same buttons and turns on just the chosen ones, so nothing is spawned on opening.
 */
#include "combat/popups/WeaponChoosePopup.h"

#include "combat/popups/ChoiceRule.h"
#include "combat/spots/TrapSpot.h"

void WeaponChoosePopup::OnCreated() {
    Singleton<WeaponChoosePopup>::OnCreated();
    // Registered until disposal rather than per activation: Show switches this object off while
    // the popup is closed, and the channel must still reach it.
    showWeaponChooseUIEvent.Register(this, &WeaponChoosePopup::ShowPopup);
    closeWeaponChooseEvent.Register(this, [this] { ClosePopup(false); });
}

void WeaponChoosePopup::OnDisposed() {
    showWeaponChooseUIEvent.Unregister(this);
    closeWeaponChooseEvent.Unregister(this);
    Singleton<WeaponChoosePopup>::OnDisposed();
}

void WeaponChoosePopup::OnStarted() {
    if (weaponDataSo) weaponChooseButtons_ = SpawnChoiceButtons(buttonTemplate, weaponDataSo->weaponTraps, content);
    Show(false);
}

void WeaponChoosePopup::ShowPopup(Ref<TrapSpot> spot) {
    currentTrapSpot_ = spot;
    const MapPosition position = spot ? spot->mapPosition : MapPosition::None;
    listShow = SortChoices(
        weaponChooseButtons_, needForceLoadData,
        [position](const WeaponChooseButton& button) { return TrapSpot::Fits(position, button.Data()); }, listHave,
        listDontHave);
    // A forced reload serves one opening; the next needs SetNeedForceLoadData again.
    needForceLoadData = false;
    for (const Ref<WeaponChooseButton>& button : listShow) {
        ShowChoice(button->Object());
        // A special trap with an empty stock hides itself again here.
        button->Setup();
    }
    Show(true);
}

void WeaponChoosePopup::ClosePopup(bool /*flag*/) {
    // Listeners that need the spot must read it before the close; the buttons raise their choice
    // first for that order.
    currentTrapSpot_ = nullptr;
    Show(false);
}

void WeaponChoosePopup::Show(bool shown) {
    Object().SetActive(shown);
    SetAllActive(hideObjects, !shown);
    if (shown) return;
    // Buttons shown last time would otherwise still be on when the next spot offers other traps.
    for (const Ref<WeaponChooseButton>& button : weaponChooseButtons_) {
        if (button) button->Object().SetActive(false);
    }
}
