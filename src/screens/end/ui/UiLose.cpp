/*
 * Runs a lose screen that holds back its retry while a revive offer counts down. Show starts two
 * timed effects side by side: the retry text fades in and then enables its button, and the fill
 * image empties and then hides the revive button. A rewarded revive closes the screen before the
 * run is revived; retry backs out and loads the level.
 */
#include "screens/end/ui/UiLose.h"

#include "core/flow/GameManager.h"
#include "core/sound/SoundManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"
#include "screens/base/RewardedVideo.h"
#include "screens/base/UiTweens.h"

namespace Quenda::UI {

void UiLose::OnStarted() {
    if (btnRetry) btnRetry->onClick.Subscribe(this, &UiLose::OnClickBtnRetry);
    if (btnSkipLevel) btnSkipLevel->onClick.Subscribe(this, &UiLose::OnClickBtnRevive);
}

void UiLose::Show(bool isShown, bool isHideMain) {
    UICanvas::Show(isShown, isHideMain);
    if (!isShow) return;
    // Stops only the old revive countdown, which could otherwise hide the button in this showing.
    tween.Kill();
    if (btnRetry) btnRetry->interactable = false;
    if (txtRetry) {
        txtRetry->color = Color{1, 1, 1, 0};
        // The fade waits 3 seconds and takes 0.5, so retry becomes usable about 3.5 seconds after
        // the screen appears.
        UiTweens::Alpha(*txtRetry, 0.8f, 0.5f).SetDelay(kRetryDelaySeconds).OnComplete({this, [this] {
                                                                                            if (btnRetry)
                                                                                                btnRetry->interactable =
                                                                                                    true;
                                                                                        }});
    }
    if (btnSkipLevel) btnSkipLevel->Object().SetActive(true);
    // Without the image nothing counts down: the offer stays, and OnClickBtnRevive has no fill to
    // check.
    if (!imgSkipLevelBg) return;
    imgSkipLevelBg->fillAmount = 1;
    tween = UiTweens::Fill(*imgSkipLevelBg, 0, kReviveOfferSeconds)
                .SetEase(Ease::Linear)
                .OnComplete({this, [this] {
                                 if (btnSkipLevel) btnSkipLevel->Object().SetActive(false);
                             }});
}

void UiLose::OnClickBtnRetry() {
    OnBackPressed();
    if (const Ref<GameManager> game = GameManager::Instance) game->LoadLevel();
    if (const Ref<SoundManager> sound = SoundManager::Instance()) sound->PlaySoundButton();
}

void UiLose::OnClickBtnRevive() {
    // Not before the countdown has begun.
    if (imgSkipLevelBg && imgSkipLevelBg->fillAmount == 1) return;
    RewardedVideo::Show({this, &UiLose::OnReward}, "video_reward_revive");
    if (const Ref<SoundManager> sound = SoundManager::Instance()) sound->PlaySoundButton();
}

void UiLose::OnReward() {
    // A reward that arrives after the screen has closed revives nothing.
    if (isShow) StartSequence(IEWaitRevive());
}

Sequence UiLose::IEWaitRevive() {
    co_await Seconds(0.2f);
    Show(false, true);
    if (const Ref<GameManager> game = GameManager::Instance) game->Revive();
}

}  // namespace Quenda::UI
