#pragma once

#include <vector>

#include "screens/base/UICanvas.h"

class Button;

namespace Quenda::Crandle {

/// The HUD of play, with its pause popup (resume, go home). The action panel follows its visibility.
class UIGameplay : public UICanvas {
public:
    /// Opens the pause popup.
    Ref<Button> btnSetting;
    /// HUD parts hidden while the pause popup is up.
    std::vector<Ref<SceneObject>> gameplayViews;
    Ref<SceneObject> popupGamePause;
    /// Blocks touches behind the popup; it has no handler.
    Ref<Button> btnBackground;
    Ref<Button> btnResume;
    Ref<Button> btnHome;
    /// The power-up buttons; only their objects are switched here.
    std::vector<Ref<Component>> powerUpButtons;
    /// The root that `SetActiveHUD` switches.
    Ref<SceneObject> hud;

    void OnCreated() override;
    void Show(bool isShown, bool isHideMain) override;
    void OnActivated() override;

    void SetActiveHUD(bool state);
    void OnSettingClicked();
    void CloseGamePause();
    /// Leaves the level for a clean lobby.
    void GoHome();
    void ShowPopupGamePause(bool active);
};

}  // namespace Quenda::Crandle
