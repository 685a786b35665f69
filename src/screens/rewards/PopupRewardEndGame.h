#pragma once

#include "screens/base/UICanvas.h"
#include "screens/rewards/RewardEndGame.h"

class Button;
class Label;
class SceneObject;
class UiImage;

/// One ladder item: claimed as a wheel prize, or offered for a rewarded video at the end of a level.
class PopupRewardEndGame : public UICanvas {
public:
    Ref<UiImage> imgIcon;
    Ref<Button> btnVideo;
    Ref<Button> btnClose;
    Ref<Button> btnClaim;
    Ref<Label> txtCoinReplace;
    Quenda::RewardEndGame reward;
    /// Reward art shown by `ActiveReward`.
    Ref<SceneObject> objParentRewards;

    void Init(const Quenda::RewardEndGame& rewardEndGame, TypeDialogReward type);
    void OnClickBtnVideo();
    /// Also the claim of a wheel prize: the item is given up and, while the remote switch is on, the ladder moves on.
    void OnClickBtnClose();
    void SetupNextReward();
    void OnRewardedVideo();
    /// For an animation to call.
    void ActiveReward();

protected:
    void OnStarted() override;
};
