/*
 * Counts one step toward the current ladder item each time the screen is shown, and animates the
 * bar, the icon and the percentage to the new share. The step that reaches the target resets the
 * stored progress and starts a delayed sequence that opens the reward popup. Index and progress
 * live in the player data, so they carry over between showings.
 */
#include "screens/rewards/PopupShowRewards.h"

#include <fmt/format.h>

#include "core/flow/UiController.h"
#include "core/progress/PlayerDataManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"
#include "screens/rewards/RewardDisplay.h"
#include "screens/rewards/RewardEndGame.h"

void PopupShowRewards::Show(bool isShown, bool isHideMain) {
    UICanvas::Show(isShown, isHideMain);
    // Hiding also goes through Show, and must not count as a step.
    if (isShow) SetupRewardEndGame();
}

void PopupShowRewards::SetupRewardEndGame() {
    const Ref<PlayerDataManager> data = PlayerDataManager::Instance;
    const DataRewardEndGame* ladder = dataRewards ? dataRewards : (data ? data->DataRewardEndGame : nullptr);
    // Leaves before the step is counted, so a missing or empty ladder changes no progress.
    if (!data || !ladder || ladder->Datas.empty()) return;
    if (txtCoinReward) txtCoinReward->Object().SetActive(false);
    int index = data->GetCurrentIndexRewardEndGame();
    // This screen starts the ladder over, where the lobby stays on its last entry.
    if (index >= static_cast<int>(ladder->Datas.size()) || index < 0) {
        index = 0;
        data->SetCurrentIndexRewardEndGame(0);
    }
    const Quenda::RewardEndGame entry = ladder->Datas[index];
    RewardDisplay::Show(entry, iconReward, txtCoinReward);
    if (iconRewardBg && iconReward) {
        // The backdrop copies the sprite but not the fill, so the whole picture stays visible
        // behind the icon as it fills.
        iconRewardBg->sprite = iconReward->sprite;
        if (iconRewardBg->sprite.texture) iconRewardBg->SetNativeSize();
    }

    const int process = data->GetProcessReceiveRewardEndGame() + 1;
    data->SetProcessReceiveRewardEndGame(process);
    if (process >= entry.NumberWin) {
        // Only the stored value is reset; the local one keeps its count so that the bar still
        // fills to the end.
        data->SetProcessReceiveRewardEndGame(0);
        StartSequence(IEWaitShowRewardEndGame(entry));
    }
    // For an entry of 3 steps the showings give 33, 66 and 100 percent, as the fraction is cut off
    // below. An entry with no steps counts as full, which avoids dividing by zero.
    const float share = entry.NumberWin > 0 ? static_cast<float>(process) / static_cast<float>(entry.NumberWin) : 1;
    // An earlier fill still running would go on writing to the same images.
    fill_.Kill();
    fillValue_ = 0;
    const Ref<UiImage> bar = imgProcessReward;
    const Ref<UiImage> icon = iconReward;
    const auto set = [this, bar, icon](float value) {
        fillValue_ = value;
        if (bar) bar->fillAmount = value;
        if (icon) icon->fillAmount = value;
    };
    set(0);
    fill_ = Tweens::To(
        this, [this] { return fillValue_; }, set, share, kFillSeconds);
    // Set before the call because the tween's completion reads this field, not the argument.
    percentReward = static_cast<int>(share * 100);
    SetPercentReward(percentReward);
}

void PopupShowRewards::SetPercentReward(int percent) {
    // The number counts on from the last one shown, while the bar starts again from empty.
    const int from = tmpPercent;
    const auto get = [this] { return static_cast<float>(tmpPercent); };
    const auto set = [this](float value) {
        tmpPercent = static_cast<int>(value);
        WritePercent();
    };
    // Auto kill is off, so the previous tween is ended by hand before a new one takes its place.
    tweenCoin.Kill();
    tweenCoin = Tweens::To(this, get, set, static_cast<float>(percent), kFillSeconds)
                    .From(static_cast<float>(from))
                    .SetAutoKill(false)
                    .OnComplete({this, [this] {
                                     // Cutting floats down to whole numbers may leave the count
                                     // one short, so the exact percentage is written at the end.
                                     tmpPercent = percentReward;
                                     WritePercent();
                                 }});
}

void PopupShowRewards::WritePercent() {
    if (txtProcessReward) txtProcessReward->text = fmt::format("{0}%", tmpPercent);
}

// Takes the reward by value because the sequence resumes after the caller's own copy has gone. The
// wait is as long as the fill, so the offer comes as the bar finishes.
Sequence PopupShowRewards::IEWaitShowRewardEndGame(Quenda::RewardEndGame reward) {
    co_await Seconds(kOfferDelaySeconds);
    if (const Ref<UiController> hub = UiController::Instance())
        hub->OpenPopupReward(reward, TypeDialogReward::END_GAME);
}
