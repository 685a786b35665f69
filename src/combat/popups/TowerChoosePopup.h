#pragma once

#include <vector>

#include "combat/channels/CombatChannels.h"
#include "combat/popups/TowerChooseButton.h"
#include "engine/scene/Template.h"
#include "services/utilities/Singleton.h"

/// Offers, for a tower spot, up to three towers from the player's stock, owned ones first. Only its show channel
/// opens it, and nothing raises that yet.
class TowerChoosePopup : public Singleton<TowerChoosePopup> {
public:
    const TowerDataSO* towerDataSo = nullptr;
    TowerSpotEvent showTowerChooseUIEvent;
    VoidEvent closeTowerChooseEvent;
    TemplateOf<TowerChooseButton> buttonTemplate;
    /// The buttons hang here.
    Ref<SceneObject> content;
    std::vector<Ref<SceneObject>> showObjects;
    std::vector<Ref<SceneObject>> hideObjects;

    /// One a catalog tower, in catalog order.
    const std::vector<Ref<TowerChooseButton>>& TowerChooseButtons() const { return towerChooseButtons_; }
    Ref<TowerSpot> CurrentTowerSpot() const { return currentTowerSpot_; }
    bool NeedForceLoadData() const { return _needForceLoadData; }
    /// The next showing reloads every button's saved record.
    void SetNeedForceLoadData(bool reload) { _needForceLoadData = reload; }

    void ShowPopup(Ref<TowerSpot> spot);
    void ClosePopup();
    /// The buttons shown, in order.
    const std::vector<Ref<TowerChooseButton>>& Shown() const { return _listShow; }

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnDisposed() override;

private:
    void Show(bool shown);

    std::vector<Ref<TowerChooseButton>> towerChooseButtons_;
    Ref<TowerSpot> currentTowerSpot_;
    bool _needForceLoadData = false;
    std::vector<Ref<TowerChooseButton>> _listHave;
    std::vector<Ref<TowerChooseButton>> _listDontHave;
    std::vector<Ref<TowerChooseButton>> _listShow;
};
