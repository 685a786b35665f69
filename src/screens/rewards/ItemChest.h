#pragma once

#include "engine/scene/Component.h"
#include "screens/rewards/RewardEndGame.h"

class Button;
class Label;
class SceneObject;
class UiImage;

namespace Quenda::UI {

class PopupChestKey;

/// One chest of the chest popup: closed until a key opens it on coins or on the prize.
class ItemChest : public Component {
public:
    Ref<Button> btnChest;
    Ref<UiImage> imgIconReward;
    Ref<SceneObject> objRewardCoin;
    Ref<Label> txtAmountCoin;
    Ref<PopupChestKey> popupChestKey;
    RewardEndGame reward;

    void Init(Ref<PopupChestKey> popup, const RewardEndGame& rewardEndGame);
    void OnClickBtnChest();
    /// Takes the first label among its children as the amount.
    void lit();

protected:
    void OnStarted() override;
};

}  // namespace Quenda::UI
