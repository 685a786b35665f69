#include "combat/popups/WeaponChoosePopup.h"

#include "combat/popups/ChoiceRule.h"
#include "combat/spots/TrapSpot.h"
#include "services/utilities/SimplePool.h"
#include "services/utilities/VorlenExtensions.h"

void WeaponChoosePopup::OnCreated() {
    Singleton<WeaponChoosePopup>::OnCreated();
    showWeaponChooseUIEvent.Register(this, &WeaponChoosePopup::ShowPopup);
    closeWeaponChooseEvent.Register(this, [this] { ClosePopup(false); });
}

void WeaponChoosePopup::OnDisposed() {
    showWeaponChooseUIEvent.Unregister(this);
    closeWeaponChooseEvent.Unregister(this);
    Singleton<WeaponChoosePopup>::OnDisposed();
}

void WeaponChoosePopup::OnStarted() {
    if (weaponDataSo && buttonTemplate) {
        for (const WeaponData& trap : weaponDataSo->weaponTraps) {
            const Ref<WeaponChooseButton> button = SimplePool::Spawn(buttonTemplate);
            if (!button) continue;
            if (content) button->Object().SetParent(content, false);
            button->Init(trap);
            button->Object().SetActive(false);
            weaponChooseButtons_.push_back(button);
        }
    }
    Show(false);
}

void WeaponChoosePopup::ShowPopup(Ref<TrapSpot> spot) {
    currentTrapSpot_ = spot;
    listHave.clear();
    listDontHave.clear();
    listShow.clear();
    const MapPosition position = spot ? spot->mapPosition : MapPosition::None;
    for (const Ref<WeaponChooseButton>& button : weaponChooseButtons_) {
        if (!button || !TrapSpot::Fits(position, button->Data())) continue;
        if (needForceLoadData) button->LoadData();
        button->Setup();
        (button->Count() < 1 ? listDontHave : listHave).push_back(button);
        button->Object().SetActive(false);
    }
    needForceLoadData = false;
    Vorlen::VorlenExtensions::Shuffle(listHave);
    Vorlen::VorlenExtensions::Shuffle(listDontHave);
    listShow = PickChoices(listHave, listDontHave);
    for (const Ref<WeaponChooseButton>& button : listShow) {
        SceneObject& object = button->Object();
        if (const Ref<SceneObject> parent = object.Parent()) object.SetSiblingIndex(parent->ChildCount());
        object.SetActive(true);
        // A special trap with an empty stock hides itself again here.
        button->Setup();
    }
    Show(true);
}

void WeaponChoosePopup::ClosePopup(bool /*flag*/) {
    currentTrapSpot_ = nullptr;
    Show(false);
}

void WeaponChoosePopup::Show(bool shown) {
    Object().SetActive(shown);
    for (const Ref<SceneObject>& object : hideObjects) {
        if (object) object->SetActive(!shown);
    }
    if (shown) return;
    for (const Ref<WeaponChooseButton>& button : weaponChooseButtons_) {
        if (button) button->Object().SetActive(false);
    }
}
