/*
 * Runs one ad break from pause to resume. `Show` pauses the game, shuffles the values and starts
 * the reel; the reel's signal pays the gold and turns the buttons on. From there a finished video
 * pays the larger amount, or the other button closes the break. `spun_` holds both buttons back
 * until the reel has paid, and `canShowInter` stays true until a video has been rewarded, which
 * rules out a second reward and skips the interstitial.
 */
#include "screens/breaks/AdsPopupIngame.h"

#include <fmt/format.h>

#include "combat/popups/TowerChoosePopup.h"
#include "combat/popups/UpgradeTowerPopup.h"
#include "combat/popups/WeaponChoosePopup.h"
#include "core/flow/GameManager.h"
#include "core/flow/UiController.h"
#include "core/level/LevelManager.h"
#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "screens/breaks/RewardWheel.h"
#include "screens/breaks/RewardWheelItem.h"
#include "screens/rewards/RewardNotices.h"
#include "services/ads/AdManager.h"
#include "services/utilities/VorlenExtensions.h"

namespace Quenda {

void AdsPopupIngame::OnStarted() {
    if (btnNo) btnNo->onClick.Subscribe(this, &AdsPopupIngame::OnClickBtnNothanks);
    if (btnReward) btnReward->onClick.Subscribe(this, &AdsPopupIngame::OnClickBtnReward);
    if (rewardWheel) rewardWheel->SpinningCompleted.Subscribe(this, &AdsPopupIngame::OnSpinningCompleted);
}

void AdsPopupIngame::OnSpinningCompleted(int index) {
    // The index is a child of the reel's viewport and picks the value written on that item. One
    // outside `values` pays nothing and leaves the buttons off.
    if (index < 0 || index >= static_cast<int>(values.size())) return;
    gold = values[index];
    // If the reel stops on 50, the label offers 150: 50 is paid now and the video adds 150, 200 in
    // all.
    if (textGold) textGold->text = fmt::format("{}", gold * kVideoMultiplier);
    Ref<SceneObject> from;
    if (rewardWheel && rewardWheel->Viewport()) from = &rewardWheel->Viewport()->Object();
    RewardNotices::Wallet().AddGold(gold, "in_game_gold", from);
    updateRewardEvent.Raise();
    spun_ = true;
    SetButtonsLive(true);
}

void AdsPopupIngame::Show(bool isShown, bool isHideMain) {
    const bool wasShown = isShow;
    // Sampled at the opening alone and before the `Pause` below. A repeated show would find the
    // break's own pause, take it for an earlier one, and closing would then leave the game
    // stopped.
    if (isShown && !wasShown) wasPaused_ = Time::Scale() == 0;
    UICanvas::Show(isShown, isHideMain);
    if (!isShow) {
        // Needs `wasShown`, so that a hide request on a closed break does not resume a game paused
        // by something else.
        if (wasShown && !wasPaused_ && GameManager::Instance) GameManager::Instance->Resume();
        return;
    }
    canShowInter = true;
    // Every break offers the x3 again, and neither button acts before the reel has stopped.
    if (btnReward) {
        // The last video's reward shrinks this button to nothing, and that tween may still be
        // running; it has to end before the scale is restored.
        Tweens::Kill(btnReward->Object());
        btnReward->Object().SetLocalScale(Vec3(1));
    }
    spun_ = false;
    SetButtonsLive(false);
    SetUpReward();
    if (const Ref<WeaponChoosePopup> guns = WeaponChoosePopup::Instance()) guns->ClosePopup();
    if (const Ref<TowerChoosePopup> towers = TowerChoosePopup::Instance()) towers->ClosePopup();
    if (const Ref<UpgradeTowerPopup> upgrade = UpgradeTowerPopup::Instance()) upgrade->HidePopup();
    if (GameManager::Instance) GameManager::Instance->Pause();
    if (const Ref<UiController> hub = UiController::Instance(); hub && hub->ShopCharacterParent) {
        hub->ShopCharacterParent->SetActive(true);
        hub->ShopCharacterParent->MoveToLast();
    }
}

void AdsPopupIngame::SetButtonsLive(bool live) {
    if (btnReward) btnReward->interactable = live && canShowInter;
    if (btnNo) btnNo->interactable = live;
}

void AdsPopupIngame::SetUp() {
    // The items are spawned once, and later breaks reuse them with new labels.
    if (!rewardWheelItems.empty() || !rewardWheel || !rewardWheel->Viewport()) return;
    if (rewardWheelItemPrefab) {
        for (size_t i = 0; i < values.size(); ++i) {
            const Ref<Crandle::RewardWheelItem> item =
                rewardWheelItemPrefab->SpawnUnder(rewardWheel->Viewport()->Object());
            rewardWheelItems.push_back(item);
        }
    }
}

void AdsPopupIngame::SetUpReward() {
    SetUp();
    // Comes before the labels are written: item i shows `values[i]`, and the payment reads the
    // same slot when the reel stops, so the order must hold for the whole spin.
    Vorlen::VorlenExtensions::Shuffle(values);
    for (size_t i = 0; i < values.size() && i < rewardWheelItems.size(); ++i) {
        if (rewardWheelItems[i] && rewardWheelItems[i]->Text()) {
            rewardWheelItems[i]->Text()->text = fmt::format("{}", values[i]);
        }
    }
    if (!rewardWheel) return;
    // Gives `positions` an entry for each child, newly spawned ones included, before the spin
    // reads it.
    rewardWheel->ForceSetUp();
    rewardWheel->StartSpinning();
}

void AdsPopupIngame::OnClickBtnReward() {
    // The same conditions as the button's `interactable`, repeated because the method can also be
    // called directly.
    if (!spun_ || !canShowInter) return;
    if (const Ref<Vorlen::AdManager> ads = Vorlen::AdManager::Instance()) {
        (void)ads->ShowAdsReward({this, &AdsPopupIngame::OnGetReward}, "reward_ad_ingame", true);
    }
}

void AdsPopupIngame::OnGetReward() {
    // The video's answer comes later than the click. If the break has closed by then, or the
    // reward has been paid, nothing is added.
    if (!isShow || !canShowInter) return;
    Ref<SceneObject> from;
    if (btnReward) from = &btnReward->Object();
    RewardNotices::Wallet().AddGold(gold * kVideoMultiplier, "end_game", from);
    updateRewardEvent.Raise();
    if (btnReward) {
        btnReward->interactable = false;
        Tweens::Scale(btnReward->Object(), 0.0f, kShrinkSeconds).SetEase(Ease::OutQuad).SetUnscaled();
    }
    if (LevelManager::Instance) LevelManager::Instance->timerShowAds = 0;
    // From here the other button just closes the break, without an interstitial.
    canShowInter = false;
}

void AdsPopupIngame::OnClickBtnNothanks() {
    // Until the reel has paid, this button cannot close the break either.
    if (!spun_) return;
    if (canShowInter) {
        if (LevelManager::Instance) {
            LevelManager::Instance->StopUserInputShowAds();
            LevelManager::Instance->timerShowAds = 0;
        }
        if (GameManager::Instance) GameManager::Instance->ShowInterAdsEndGame("break_time", false);
        Log::Info("Show ads in game");
    }
    OnBackPressed();
}

}  // namespace Quenda
