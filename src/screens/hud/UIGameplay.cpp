#include "screens/hud/UIGameplay.h"

#include "core/flow/GameFSM.h"
#include "core/flow/GameManager.h"
#include "core/sound/SoundManager.h"
#include "engine/ui/Button.h"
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
    const Ref<UiInteractInput> panel = UiInteractInput::Instance();
    if (panel && panel->Object().IsActiveInHierarchy() != isShow) panel->Object().SetActive(isShow);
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
    const Ref<GameManager> game = GameManager::Instance;
    if (!game) return;
    game->Resume();
    game->LoadLevel();
    game->GameStateController().ChangeState(GameState::LOBBY);
}

void UIGameplay::ShowPopupGamePause(bool active) {
    if (popupGamePause) popupGamePause->SetActive(active);
    for (const Ref<SceneObject>& view : gameplayViews) {
        if (view) view->SetActive(!active);
    }
    if (!active) return;
    if (const Ref<WeaponChoosePopup> guns = WeaponChoosePopup::Instance()) guns->ClosePopup();
    if (const Ref<TowerChoosePopup> towers = TowerChoosePopup::Instance()) towers->ClosePopup();
    if (const Ref<UpgradeTowerPopup> upgrade = UpgradeTowerPopup::Instance()) upgrade->HidePopup();
}

}  // namespace Quenda::Crandle
