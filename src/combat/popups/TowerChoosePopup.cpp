#include "combat/popups/TowerChoosePopup.h"

#include "combat/popups/ChoiceRule.h"
#include "services/utilities/SimplePool.h"
#include "services/utilities/VorlenExtensions.h"

void TowerChoosePopup::OnCreated() {
    Singleton<TowerChoosePopup>::OnCreated();
    showTowerChooseUIEvent.Register(this, &TowerChoosePopup::ShowPopup);
    closeTowerChooseEvent.Register(this, &TowerChoosePopup::ClosePopup);
}

void TowerChoosePopup::OnDisposed() {
    showTowerChooseUIEvent.Unregister(this);
    closeTowerChooseEvent.Unregister(this);
    Singleton<TowerChoosePopup>::OnDisposed();
}

void TowerChoosePopup::OnStarted() {
    if (towerDataSo && buttonTemplate) {
        for (const TowerData& tower : towerDataSo->towerDatas) {
            const Ref<TowerChooseButton> button = SimplePool::Spawn(buttonTemplate);
            if (!button) continue;
            if (content) button->Object().SetParent(content, false);
            button->Init(tower);
            button->Object().SetActive(false);
            towerChooseButtons_.push_back(button);
        }
    }
    Show(false);
}

void TowerChoosePopup::ShowPopup(Ref<TowerSpot> spot) {
    currentTowerSpot_ = spot;
    Show(true);
    _listHave.clear();
    _listDontHave.clear();
    _listShow.clear();
    for (const Ref<TowerChooseButton>& button : towerChooseButtons_) {
        if (!button) continue;
        if (_needForceLoadData) button->LoadData();
        button->Setup();
        (button->Count() < 1 ? _listDontHave : _listHave).push_back(button);
        button->Object().SetActive(false);
    }
    _needForceLoadData = false;
    Vorlen::VorlenExtensions::Shuffle(_listHave);
    Vorlen::VorlenExtensions::Shuffle(_listDontHave);
    _listShow = PickChoices(_listHave, _listDontHave);
    for (const Ref<TowerChooseButton>& button : _listShow) {
        SceneObject& object = button->Object();
        if (const Ref<SceneObject> parent = object.Parent()) object.SetSiblingIndex(parent->ChildCount());
        object.SetActive(true);
    }
}

void TowerChoosePopup::ClosePopup() {
    currentTowerSpot_ = nullptr;
    Show(false);
}

void TowerChoosePopup::Show(bool shown) {
    Object().SetActive(shown);
    for (const Ref<SceneObject>& object : showObjects) {
        if (object) object->SetActive(shown);
    }
    for (const Ref<SceneObject>& object : hideObjects) {
        if (object) object->SetActive(!shown);
    }
    if (shown) return;
    for (const Ref<TowerChooseButton>& button : towerChooseButtons_) {
        if (button) button->Object().SetActive(false);
    }
}
