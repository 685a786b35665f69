#pragma once

#include <vector>

#include "combat/channels/CombatChannels.h"
#include "services/utilities/Singleton.h"

class Button;
class Label;
class UiImage;

/// Opens while the baby stands next to a tower below the top level and offers the next level: for coins when the
/// wallet holds more than the price, else for a rewarded video.
class UpgradeTowerPopup : public Singleton<UpgradeTowerPopup> {
public:
    /// The channel the towers raise.
    TowerEvent showUpgradeTowerEvent;
    Ref<UiImage> towerImage;
    Ref<Label> coinText;
    Ref<UiImage> coinImage;
    Ref<UiImage> adImage;
    Ref<Button> upgradeButton;
    /// Shown while the popup is open, and hidden.
    std::vector<Ref<SceneObject>> showObjects;
    std::vector<Ref<SceneObject>> hideObjects;

    Ref<Tower> CurrentTowerCall() const { return currentTowerCall_; }
    /// With a tower, shows and fills the popup; with none, hides it.
    void ShowPopup(Ref<Tower> tower);
    void HidePopup();
    bool IsShown() const;

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnDisposed() override;

private:
    void Show(bool shown);
    void SetupUI(Tower& tower);

    Ref<Tower> currentTowerCall_;
};
