/*
 * Runs the lose screen, where a revive offer counts down beside a retry. Showing the screen
 * restores the offer and starts its timer, whose end hides only the revive button. A rewarded
 * video leads to IEWaitRevive, which revives the run and then backs out of the screen, while retry
 * hides it and loads the current level's scene again.
 */
#include "screens/end/UiLose.h"

#include "core/flow/GameManager.h"
#include "core/sound/SoundManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "screens/base/RewardedVideo.h"
#include "screens/base/UiTweens.h"

void UiLose::OnStarted() {
    if (btnRetry) btnRetry->onClick.Subscribe(this, &UiLose::OnClickBtnRetry);
    if (btnSkipLevel) btnSkipLevel->onClick.Subscribe(this, &UiLose::OnClickBtnRevive);
}

void UiLose::OnDisposed() {
    if (btnRetry) btnRetry->onClick.Unsubscribe(this, &UiLose::OnClickBtnRetry);
}

void UiLose::Show(bool isShown, bool isHideMain) {
    UICanvas::Show(isShown, isHideMain);
    // Goes by the state the base call left behind, not by the argument.
    if (!isShow) return;
    if (btnSkipLevel) btnSkipLevel->Object().SetActive(true);
    // A countdown left from an earlier showing would otherwise run out and hide the new offer
    // early.
    tweenRevive.Kill();
    // Without the fill image there is no countdown, and the offer stays.
    if (!imgSkipLevelBg) return;
    imgSkipLevelBg->fillAmount = 1;
    // The countdown only takes the offer away; the screen waits for the user.
    tweenRevive = UiTweens::Fill(*imgSkipLevelBg, 0, kReviveOfferSeconds)
                      .SetEase(Ease::Linear)
                      .OnComplete({this, [this] {
                                       if (btnSkipLevel) btnSkipLevel->Object().SetActive(false);
                                   }});
}

void UiLose::OnClickBtnRetry() {
    if (const Ref<SoundManager> sound = SoundManager::Instance()) sound->PlaySoundButton();
    Show(false, true);
    const Ref<GameManager> game = GameManager::Instance;
    if (!game) return;
    game->ShowInterAdsEndGame("end_game_lose", false);
    game->LoadLevelScene(game->CurrentLevel());
}

void UiLose::OnClickBtnRevive() {
    RewardedVideo::ShowTellingFailure({this, [this] { StartSequence(IEWaitRevive()); }}, "video_reward_revive");
    if (const Ref<SoundManager> sound = SoundManager::Instance()) sound->PlaySoundButton();
}

void UiLose::OnReward(int x) {
    // A positive count revives even after the screen has closed; otherwise it must still be
    // showing.
    if (x > 0 || isShow) StartSequence(IEWaitRevive());
}

Sequence UiLose::IEWaitRevive() {
    co_await Seconds(0.2f);
    if (const Ref<GameManager> game = GameManager::Instance) game->Revive();
    OnBackPressed();
}
