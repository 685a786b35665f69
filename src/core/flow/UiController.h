#pragma once

#include "engine/base/Signal.h"
#include "engine/tween/Tween.h"
#include "services/utilities/Singleton.h"

class LuckyWheel;
class PopupChooseRole;
class PopupChooseSkin;
class PopupRewardEndGame;
class UiImage;
class UILevelChooser;
class UiLose;
class UiMainLobby;
class UiResources;
class UiReward;
class UISetting;
class UiShowRole;
class UiTimeCountdown;
class UiWin;
enum class TypeDialogReward : int32_t;

namespace Quenda {
class RewardEndGame;
class UIVictorySpeedRun;
}  // namespace Quenda
namespace Quenda::Crandle {
class UIGameplay;
}  // namespace Quenda::Crandle
namespace Quenda::Garrowen {
class BackpackUI;
class SkinRewardUI;
class WeaponRewardUI;
}  // namespace Quenda::Garrowen
namespace Quenda::UI {
class PopupChestKey;
}  // namespace Quenda::UI

/// The master scene's hub of screens: it holds every screen, popup and overlay that the game flow opens, with thin
/// operations that show one and hand it its data. It also carries the gun HUD's change signal.
class UiController : public Singleton<UiController> {
public:
    static constexpr float kLoadingInSeconds = 0.3f;
    static constexpr float kLoadingOutSeconds = 0.6f;

    /// Raised whenever the ammunition or the gun in hand changes.
    Signal<> GunUiUpdateAction;

    // Wired by the master scene.
    Ref<::UiMainLobby> UiMainLobby;
    Ref<::UILevelChooser> UILevelChooser;
    Ref<Quenda::Crandle::UIGameplay> UIGameplay;
    Ref<::UiLose> UiLose;
    Ref<::UiWin> UiWin;
    Ref<Quenda::UIVictorySpeedRun> UIVictorySpeedRun;
    Ref<::UiTimeCountdown> UiTimeCountdown;
    /// Brought forward by the in-game break popup.
    Ref<SceneObject> ShopCharacterParent;
    Ref<::UiShowRole> UiShowRole;
    /// The coin and key bar.
    Ref<UiResources> uiResources;
    /// The free-coins offer that the bar's coin button opens.
    Ref<SceneObject> PopupEarnCoin;
    Ref<::PopupRewardEndGame> PopupRewardEndGame;
    Ref<Quenda::UI::PopupChestKey> PopupChestKey;
    Ref<LuckyWheel> LuckeyWheel;
    Ref<UISetting> Setting;
    Ref<UiReward> reward;
    /// The full-screen loading fade.
    Ref<UiImage> LoadingImg;
    Ref<Quenda::Garrowen::BackpackUI> BackpackUI;
    Ref<Quenda::Garrowen::SkinRewardUI> skinRewardUI;
    Ref<Quenda::Garrowen::WeaponRewardUI> weaponRewardUI;
    Ref<PopupChooseSkin> popupChooseSkin;
    /// The loading overlay.
    Ref<SceneObject> Loading;
    Ref<SceneObject> PopupNotiNoInternet;
    Ref<::PopupChooseRole> PopupChooseRole;
    /// The first-run tutorial overlay.
    Ref<SceneObject> ObjTutorial;

    /// Also turns the movement stick off.
    void Init() override;

    void OpenUiWin(int gold);
    void OpenUiLose();
    void OpenUiShowRole();
    void ShowBackpack();
    void OpenPopupChestKey(const Quenda::RewardEndGame& reward);
    /// Nothing while the reward popup shows.
    void OpenPopupReward(const Quenda::RewardEndGame& reward, TypeDialogReward type);
    void OpenLuckyWheel();
    /// Fades the loading cover in, or out, from wherever it stands.
    void OpenLoading(bool isLoading);
    void ActivePopupNotiNoInternet(bool isActive);
    void ActiveTutorial(bool isActive);
    /// The skin shop has no screen of its own: nothing is shown.
    void OpenShopCharacter();
    void CloseShopCharacter() {}
    void ActiveTutHand(bool /*active*/) {}

private:
    Sequence LoadShopCharacter();

    Tween loadingFade_;
    /// The shop's load, which ends at once.
    SequenceHandle shopCharacterPrefab;
};
