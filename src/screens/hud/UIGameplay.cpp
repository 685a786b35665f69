#include "screens/hud/UIGameplay.h"

#include "combat/popups/TowerChoosePopup.h"
#include "combat/popups/UpgradeTowerPopup.h"
#include "combat/popups/WeaponChoosePopup.h"
#include "core/flow/GameFSM.h"
#include "core/flow/GameManager.h"
#include "core/joysticks/CanvasController.h"
#include "core/sound/SoundManager.h"
#include "engine/ui/Button.h"
#include "gameplay/panel/UiInteractInput.h"
#include "gameplay/trackers/Warning.h"
#include "screens/radar/UIRadar.h"
#include "services/ads/AdManager.h"

namespace Quenda::Crandle {

void UIGameplay::OnCreated() {
    UICanvas::OnCreated();
    if (btnSetting) btnSetting->onClick.Subscribe(this, &UIGameplay::OnSettingClicked);
    if (btnResume) btnResume->onClick.Subscribe(this, &UIGameplay::CloseGamePause);
    if (btnHome) btnHome->onClick.Subscribe(this, &UIGameplay::GoHome);
    ShowPopupGamePause(false);
}

void UIGameplay::OnActivated() {
    for (const Ref<Component>& button : powerUpButtons) {
        if (button) button->Object().SetActive(true);
    }
}

void UIGameplay::Show(bool isShown, bool isHideMain) {
    UICanvas::Show(isShown, isHideMain);
    if (const Ref<UiInteractInput> panel = UiInteractInput::Instance) {
        if (panel->Object().IsActiveInHierarchy() != isShow) panel->Object().SetActive(isShow);
    }
    // The radar reads the running level: it goes with the HUD, or it would sit over the end screens.
    if (const Ref<UIRadar> radar = UIRadar::Instance()) {
        if (isShow) {
            radar->SetActive();
        } else {
            radar->Object().SetLocalScale(0.0f);
        }
    }
}

void UIGameplay::SetActiveHUD(bool state) {
    if (hud) hud->SetActive(state);
}

void UIGameplay::OnSettingClicked() {
    if (const Ref<SoundManager> sound = SoundManager::Instance()) sound->PlaySoundButton();
    if (const Ref<GameManager> game = GameManager::Instance) game->Pause();
    ShowPopupGamePause(true);
}

void UIGameplay::CloseGamePause() {
    ShowPopupGamePause(false);
    if (const Ref<GameManager> game = GameManager::Instance) game->Resume();
}

void UIGameplay::GoHome() {
    if (const Ref<Vorlen::AdManager> ads = Vorlen::AdManager::Instance()) ads->ShowInterstitial("gameplay_go_home");
    ShowPopupGamePause(false);
    // Nothing of the level may outlast it: its warning would offer a gun to a player who is gone, and a pending
    // turn-on of the controls would switch them on in the lobby. A newer wait replaces the pending one.
    if (Warning::Instance) Warning::Instance->SetActive(false);
    if (const Ref<Quenda::Crandle::CanvasController> controls = Quenda::Crandle::CanvasController::Instance())
        controls->WaitForCameraThenSetActive(false);
    const Ref<GameManager> game = GameManager::Instance;
    if (!game) return;
    game->Resume();
    // Leave play while the level runtime is still there for the way out, then load the level again.
    game->GameStateController->ChangeState(GameState::LOBBY);
    game->LoadLevel();
}

void UIGameplay::ShowPopupGamePause(bool active) {
    if (popupGamePause) popupGamePause->SetActive(active);
    for (const Ref<SceneObject>& view : gameplayViews) {
        if (view) view->SetActive(!active);
    }
    if (!active) return;
    // A build choice left open would wait behind the pause for a spot the player may have left.
    if (const Ref<WeaponChoosePopup> guns = WeaponChoosePopup::Instance()) guns->ClosePopup();
    if (const Ref<TowerChoosePopup> towers = TowerChoosePopup::Instance()) towers->ClosePopup();
    if (const Ref<UpgradeTowerPopup> upgrade = UpgradeTowerPopup::Instance()) upgrade->HidePopup();
}

}  // namespace Quenda::Crandle
