/*
 * Runs the lobby screen: it fills the key icons and level number from the player's saved data and
 * routes the buttons. Refresh is the one place that writes those widgets, and it runs at start and
 * each time the screen is shown. Play hands control to the game manager and hides the screen,
 * while the wheel and skin shop are opened through the UI hub. Managers are looked up at the
 * moment of use.
 */
#include "screens/lobby/UiMainLobby.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/cosmetics/DataTextureSkin.h"
#include "core/flow/GameManager.h"
#include "core/flow/UiController.h"
#include "core/progress/PlayerDataManager.h"
#include "core/sound/SoundManager.h"
#include "core/wallet/Profile.h"
#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"
#include "services/analytics/Analytics.h"

namespace {

void PlayButtonSound() {
    if (const Ref<SoundManager> sound = SoundManager::Instance()) sound->PlaySoundButton();
}

}  // namespace

void UiMainLobby::OnStarted() {
    if (btnTapToPlay) btnTapToPlay->onClick.Subscribe(this, &UiMainLobby::OnClickPlay);
    if (btnLuckySpin) btnLuckySpin->onClick.Subscribe(this, &UiMainLobby::OnClickLuckySpin);
    if (btnSkin) btnSkin->onClick.Subscribe(this, &UiMainLobby::OnClickSkin);
    if (btnSetting) btnSetting->onClick.Subscribe(this, &UiMainLobby::OnClickSetting);
    Refresh();
}

void UiMainLobby::Show(bool isShown, bool isHideMain) {
    UICanvas::Show(isShown, isHideMain);
    // The base call has to come first, because the branch tests isShow and not the argument.
    if (isShow) {
        Refresh();
    } else if (btnTapToPlay) {
        btnTapToPlay->Object().SetActive(false);
    }
}

void UiMainLobby::Refresh() {
    // Without the data manager there are no textures, and both the icons and the level label keep
    // what they had.
    const Ref<PlayerDataManager> data = PlayerDataManager::Instance;
    ::DataTexture* textures = data ? data->DataTexture : nullptr;
    // Every icon is set to unlit before some are lit, so keys that have been spent since the last
    // refresh go dark.
    for (const Ref<UiImage>& key : listImgKeys) {
        if (key && textures) key->sprite = textures->GetIconKey(false);
    }
    // Holding 5 keys lights 3 icons, and a negative count lights none. The loop is also bounded by
    // the list, which may be shorter.
    const int lit = std::clamp(::Profile().GetKey(), 0, kKeysShown);
    for (int i = 0; i < lit && i < static_cast<int>(listImgKeys.size()); ++i) {
        if (listImgKeys[i] && textures) listImgKeys[i]->sprite = textures->GetIconKey(true);
    }
    if (txtCurrentLevel && data) txtCurrentLevel->text = fmt::format("LEVEL {0}", data->GetDataLevel().displayLevel);
}

void UiMainLobby::OnClickPlay() {
    const Ref<GameManager> game = GameManager::Instance;
    // Nothing has been changed yet at this point, so without a level the lobby stays up and play
    // can be tapped again.
    if (!game || !game->CurrentLevelManager()) {
        Log::Error("LevelManager null");
        return;
    }
    if (backGround) backGround->Object().SetActive(false);
    game->Ready();
    Vorlen::Analytics::Instance()->LogLevelStart(game->CurrentLevel());
    Show(false, true);
    PlayButtonSound();
}

void UiMainLobby::OnClickLuckySpin() {
    // The click sound plays even when there is no hub to open the wheel.
    if (const Ref<UiController> hub = UiController::Instance()) hub->OpenLuckyWheel();
    PlayButtonSound();
}

void UiMainLobby::OnClickSkin() {
    if (const Ref<UiController> hub = UiController::Instance()) hub->OpenShopCharacter();
    PlayButtonSound();
}

void UiMainLobby::OnClickSetting() {
    PlayButtonSound();
}

void UiMainLobby::Hack() {
    ::Profile().AddGold(100000, "");
}
