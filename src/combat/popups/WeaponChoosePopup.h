#pragma once

#include <vector>

#include "combat/channels/CombatChannels.h"
#include "combat/popups/WeaponChooseButton.h"
#include "engine/scene/Template.h"
#include "services/utilities/Singleton.h"

/// Offers, for a trap spot, up to three traps that suit where the spot stands, from the player's stock, owned ones
/// first. Only its show channel opens it, and nothing raises that yet.
class WeaponChoosePopup : public Singleton<WeaponChoosePopup> {
public:
    const WeaponDataSO* weaponDataSo = nullptr;
    TrapSpotEvent showWeaponChooseUIEvent;
    VoidEvent closeWeaponChooseEvent;
    /// Not used.
    Ref<Button> closeButton;
    TemplateOf<WeaponChooseButton> buttonTemplate;
    Ref<SceneObject> content;
    std::vector<Ref<SceneObject>> hideObjects;

    /// One a catalog trap, in catalog order.
    const std::vector<Ref<WeaponChooseButton>>& WeaponChooseButtons() const { return weaponChooseButtons_; }
    Ref<TrapSpot> CurrentTrapSpot() const { return currentTrapSpot_; }
    bool NeedForceLoadData() const { return needForceLoadData; }
    void SetNeedForceLoadData(bool reload) { needForceLoadData = reload; }

    void ShowPopup(Ref<TrapSpot> spot);
    void ClosePopup() { ClosePopup(false); }
    /// The flag changes nothing.
    void ClosePopup(bool flag);
    const std::vector<Ref<WeaponChooseButton>>& Shown() const { return listShow; }

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnDisposed() override;

private:
    void Show(bool shown);

    std::vector<Ref<WeaponChooseButton>> weaponChooseButtons_;
    Ref<TrapSpot> currentTrapSpot_;
    bool needForceLoadData = false;
    std::vector<Ref<WeaponChooseButton>> listHave;
    std::vector<Ref<WeaponChooseButton>> listDontHave;
    std::vector<Ref<WeaponChooseButton>> listShow;
};
