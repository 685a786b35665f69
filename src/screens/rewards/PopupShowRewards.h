#pragma once

#include "engine/tween/Tween.h"
#include "screens/base/UICanvas.h"

class DataRewardEndGame;
class Label;
class UiImage;
namespace Quenda {
class RewardEndGame;
}

/// Progress toward the ladder's next item: each showing is one step, and the step that reaches the entry offers it.
class PopupShowRewards : public UICanvas {
public:
    Ref<UiImage> iconRewardBg;
    /// These two fill with progress.
    Ref<UiImage> iconReward;
    Ref<UiImage> imgProcessReward;
    Ref<Label> txtProcessReward;
    Ref<Label> txtCoinReward;
    /// The ladder; the progress store's when none is wired.
    const DataRewardEndGame* dataRewards = nullptr;
    int percentReward = 0;
    /// Made once and run again for every new percentage.
    Tween tweenCoin;
    int tmpPercent = 0;

    static constexpr float kFillSeconds = 1;
    static constexpr float kOfferDelaySeconds = 1;

    void Show(bool isShown, bool isHideMain) override;
    void SetupRewardEndGame();
    void SetPercentReward(int percent);
    Sequence IEWaitShowRewardEndGame(Quenda::RewardEndGame reward);

private:
    void WritePercent();

    Tween fill_;
    float fillValue_ = 0;
};
