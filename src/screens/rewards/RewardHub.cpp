// The hub's openers of the reward screens live beside the screens they open.
#include "core/flow/UiController.h"
#include "screens/rewards/PopupChestKey.h"
#include "screens/rewards/PopupRewardEndGame.h"
#include "screens/wheel/LuckyWheel.h"

// Shows a screen before giving it its data, and does nothing when the reference to that screen is
// unset. The end-of-game popup is also left alone while it is showing, so a second call cannot
// replace its reward.
void UiController::OpenPopupChestKey(const Quenda::RewardEndGame& rewardEndGame) {
    if (!PopupChestKey) return;
    PopupChestKey->Show(true, true);
    PopupChestKey->Init(rewardEndGame);
}

void UiController::OpenPopupReward(const Quenda::RewardEndGame& rewardEndGame, TypeDialogReward type) {
    if (!PopupRewardEndGame || PopupRewardEndGame->IsShow()) return;
    PopupRewardEndGame->Show(true, true);
    PopupRewardEndGame->Init(rewardEndGame, type);
}

void UiController::OpenLuckyWheel() {
    if (LuckeyWheel) LuckeyWheel->Show(true, true);
}
