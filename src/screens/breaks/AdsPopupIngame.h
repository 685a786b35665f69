#pragma once

#include <vector>

#include "engine/base/EventChannel.h"
#include "engine/scene/Template.h"
#include "screens/base/UICanvas.h"

class Button;
class Label;

namespace Quenda {
namespace Crandle {
class RewardWheel;
class RewardWheelItem;
}  // namespace Crandle

/// The level's ad break: it pauses the game and spins a reel of gold values. The spun gold is paid at once, a video
/// pays three times as much again, and declining shows the break's interstitial.
class AdsPopupIngame : public UICanvas {
public:
    Ref<Button> btnNo;
    Ref<Button> btnReward;
    /// The x3 amount offered.
    Ref<Label> textGold;
    Ref<Crandle::RewardWheel> rewardWheel;
    /// Kept outside the reel's viewport.
    const TemplateOf<Crandle::RewardWheelItem>* rewardWheelItemPrefab = nullptr;
    std::vector<int32_t> values;
    std::vector<Ref<Crandle::RewardWheelItem>> rewardWheelItems;
    /// What the reel stopped on.
    int32_t gold = 100;
    /// The break's interstitial is still due.
    bool canShowInter = false;
    /// Raised after every payment, so that build spots refresh their prices.
    EventChannel<> updateRewardEvent;

    static constexpr int kVideoMultiplier = 3;
    static constexpr float kShrinkSeconds = 0.3f;

    void Show(bool isShown, bool isHideMain) override;
    void SetUpReward();
    void OnClickBtnReward();
    void OnGetReward();
    void OnClickBtnNothanks();
    /// The reel has stopped and paid: the buttons may act.
    bool HasSpun() const { return spun_; }

protected:
    void OnStarted() override;

private:
    void SetUp();
    void OnSpinningCompleted(int index);
    void SetButtonsLive(bool live);

    bool spun_ = false;
    /// The game stood paused when the break opened (the pause menu): closing leaves it so.
    bool wasPaused_ = false;
};

}  // namespace Quenda
