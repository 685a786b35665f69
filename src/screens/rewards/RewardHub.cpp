// The hub's openers of the reward screens live beside the screens they open.
#include <algorithm>

#include "core/flow/GameManager.h"
#include "core/flow/PreGameActions.h"
#include "core/flow/UiController.h"
#include "core/progress/PlayerDataManager.h"
#include "screens/rewards/PopupChestKey.h"
#include "screens/rewards/PopupRewardEndGame.h"
#include "screens/rewards/RewardEndGame.h"
#include "screens/wheel/LuckyWheel.h"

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

void LobbyAction::ShowChestKey() {
    const Ref<PlayerDataManager> data = PlayerDataManager::Instance;
    if (!data || !data->DataRewardEndGame || !gameManager.uiController) return;
    const std::vector<Quenda::RewardEndGame>& ladder = data->DataRewardEndGame->Datas;
    if (ladder.empty()) return;
    // Past the end of the ladder the lobby keeps offering its last entry.
    const int last = static_cast<int>(ladder.size()) - 1;
    const int index = std::clamp(data->GetCurrentIndexRewardEndGame(), 0, last);
    gameManager.uiController->OpenPopupChestKey(ladder[static_cast<size_t>(index)]);
}
