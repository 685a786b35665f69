/*
 * Spawns the tower buttons once and reuses them for each showing. Opening sorts them by stock,
 * picks up to three and switches those on; closing switches all of them off and forgets the spot.
 */
#include "combat/popups/TowerChoosePopup.h"

#include "combat/popups/ChoiceRule.h"

void TowerChoosePopup::OnCreated() {
    Singleton<TowerChoosePopup>::OnCreated();
    // Registered at creation rather than at activation, because closing switches this very object
    // off.
    showTowerChooseUIEvent.Register(this, &TowerChoosePopup::ShowPopup);
    closeTowerChooseEvent.Register(this, &TowerChoosePopup::ClosePopup);
}

void TowerChoosePopup::OnDisposed() {
    showTowerChooseUIEvent.Unregister(this);
    closeTowerChooseEvent.Unregister(this);
    Singleton<TowerChoosePopup>::OnDisposed();
}

void TowerChoosePopup::OnStarted() {
    if (towerDataSo) towerChooseButtons_ = SpawnChoiceButtons(buttonTemplate, towerDataSo->towerDatas, content);
    Show(false);
}

void TowerChoosePopup::ShowPopup(Ref<TowerSpot> spot) {
    currentTowerSpot_ = spot;
    Show(true);
    // Sorting also hides every button, so the picked ones must be shown after it. With A, B and C
    // in stock and D missing, in that shuffled order, it offers A, B and D.
    _listShow = SortChoices(
        towerChooseButtons_, _needForceLoadData, [](const TowerChooseButton&) { return true; }, _listHave,
        _listDontHave);
    // A reload request serves one showing.
    _needForceLoadData = false;
    for (const Ref<TowerChooseButton>& button : _listShow) ShowChoice(button->Object());
}

void TowerChoosePopup::ClosePopup() {
    currentTowerSpot_ = nullptr;
    Show(false);
}

void TowerChoosePopup::Show(bool shown) {
    Object().SetActive(shown);
    SetAllActive(showObjects, shown);
    SetAllActive(hideObjects, !shown);
    if (shown) return;
    for (const Ref<TowerChooseButton>& button : towerChooseButtons_) {
        if (button) button->Object().SetActive(false);
    }
}
