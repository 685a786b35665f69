#pragma once

#include <vector>

#include "engine/math/Math.h"
#include "engine/tween/Tween.h"
#include "screens/base/UICanvas.h"

class Button;
class Label;
class SceneObject;
namespace Quenda::UI {
class RewardLuckyWheel;
}

/// The lobby's wheel of eight slots, spun for free once every half hour or for a rewarded video a few times a day.
/// The slot is drawn first; the wheel turns five times and stops on it, and the slot pays.
class LuckyWheel : public UICanvas {
public:
    static constexpr int NUMBER_PIECE_OF_WHEEL = 8;
    static constexpr int NUMBER_ROTATE_AROUND = 5;
    /// Seconds a spin turns.
    static constexpr float TIME_ROTATE = 3;
    /// Seconds between free spins.
    static constexpr int kFreeSpinWait = 1800;
    /// Seconds the video attempts go on, and between them.
    static constexpr float kVideoTrySeconds = 2;
    static constexpr float kVideoRetrySeconds = 0.5f;
    static constexpr float kWaitingSeconds = 15;

    /// Turned about its view axis.
    Ref<SceneObject> wheel;
    Ref<Button> btnFreeSpin;
    Ref<Button> btnVideoSpin;
    std::vector<Ref<SceneObject>> uisHideWhenShow;
    int slotWheel = 0;
    Vec3 angleTarget{0};
    /// One a slot, in slot order.
    std::vector<Ref<Quenda::UI::RewardLuckyWheel>> listItemRewards;
    Ref<Label> txtNumberDaily;
    Ref<SceneObject> objClockFreeSpin;
    Ref<Label> txtClockFreeSpin;
    /// Seconds left of the free-spin wait.
    float totalTimeReset = 0;
    bool isCoutdown = false;
    /// Seconds since the clock last ticked.
    float time = 0;

    LuckyWheel() { isDisableWhenClosed = true; }

    void Show(bool isShown, bool isHideMain) override;
    void OnBackPressed() override;

    void Init();
    void SetupTimeWaitFreeSpin();
    void SetLayoutBtnVideoSpin();
    void OnClickBtnFreeSpin();
    void OnClickBtnVideoSpin();
    void OnRewardVideo();
    void StartRotateWheel(bool isFree);
    void OnCompleteRotate();
    /// A spin is turning: no other may start until it has paid.
    bool IsSpinning() const { return spinning_; }

protected:
    void OnStarted() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnFrame() override;

private:
    Sequence IEShowVideo();
    void ShowHidden(bool show);
    void ShowClock(bool show);
    void WriteClock();

    bool spinning_ = false;
    Tween spin_;
};
