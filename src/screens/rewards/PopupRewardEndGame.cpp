/*
 * Shows one reward in one of two forms: an end of level offer with video and close buttons, or a
 * wheel prize with a claim button alone. Only the video callback pays out here. That callback and
 * closing can both move the ladder on through SetupNextReward before the popup goes away.
 */
#include "screens/rewards/PopupRewardEndGame.h"

#include "core/progress/Helper.h"
#include "core/progress/PlayerDataManager.h"
#include "core/sound/SoundManager.h"
#include "core/wallet/Profile.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "screens/rewards/RewardDisplay.h"
#include "screens/rewards/RewardNotices.h"
#include "services/ads/AdManager.h"
#include "services/remoteconfig/RemoteConfig.h"

void PopupRewardEndGame::OnStarted() {
    if (btnClose) btnClose->onClick.Subscribe(this, &PopupRewardEndGame::OnClickBtnClose);
    // Claiming can share the close handler because ItemFreeReward stores the unlock itself when it
    // opens a wheel prize.
    if (btnClaim) btnClaim->onClick.Subscribe(this, &PopupRewardEndGame::OnClickBtnClose);
    if (btnVideo) btnVideo->onClick.Subscribe(this, &PopupRewardEndGame::OnClickBtnVideo);
}

void PopupRewardEndGame::Init(const Quenda::RewardEndGame& rewardEndGame, TypeDialogReward type) {
    reward = rewardEndGame;
    if (objParentRewards) objParentRewards->SetActive(false);
    if (txtCoinReplace) txtCoinReplace->Object().SetActive(false);
    RewardDisplay::Show(reward, imgIcon, txtCoinReplace);
    const bool endGame = type == TypeDialogReward::END_GAME;
    if (btnClaim) btnClaim->Object().SetActive(!endGame);
    if (btnVideo) btnVideo->Object().SetActive(endGame);
    if (btnClose) btnClose->Object().SetActive(endGame);
    // Show turns the coin text on for an owned item, so a wheel prize has to hide it again after
    // that call.
    if (!endGame && txtCoinReplace) txtCoinReplace->Object().SetActive(false);
}

void PopupRewardEndGame::OnClickBtnVideo() {
    // The returned status is dropped; the popup stays open until the reward callback or a close.
    if (const Ref<Vorlen::AdManager> ads = Vorlen::AdManager::Instance()) {
        (void)ads->ShowAdsReward({this, &PopupRewardEndGame::OnRewardedVideo},
                                 std::string(Helper::video_reward_end_game), true);
    }
    if (const Ref<SoundManager> sound = SoundManager::Instance()) sound->PlaySoundButton();
}

void PopupRewardEndGame::OnRewardedVideo() {
    // A reward that arrives once the popup is hidden pays nothing and leaves the ladder where it
    // is.
    if (!IsShow()) return;
    // Ownership is checked again at payment: an owned item pays its replacement coins, a new one
    // is unlocked and put on straight away.
    if (RewardDisplay::IsUnlocked(reward)) {
        RewardNotices::Wallet().AddGold(reward.NumberCoinReplace, Helper::video_reward_end_game);
    } else if (const Ref<PlayerDataManager> data = PlayerDataManager::Instance) {
        data->SetUnlockSkin(reward.Type, reward.Id);
        data->SetIdEquipSkin(reward.Type, reward.Id);
    }
    SetupNextReward();
    OnBackPressed();
}

void PopupRewardEndGame::OnClickBtnClose() {
    // With the switch off the index stays, so the same item is offered again once its steps have
    // been earned anew.
    if (Vorlen::RemoteConfig::Instance().GetBoolConfig("next_reward_end_game_user_lose_it", true)) SetupNextReward();
    OnBackPressed();
    if (const Ref<SoundManager> sound = SoundManager::Instance()) sound->PlaySoundButton();
}

void PopupRewardEndGame::SetupNextReward() {
    const Ref<PlayerDataManager> data = PlayerDataManager::Instance;
    if (!data) return;
    data->SetProcessReceiveRewardEndGame(0);
    // The index has no upper limit here. With five entries it can go from 4 to 5, and
    // PopupShowRewards turns that back to 0 at its next showing.
    data->SetCurrentIndexRewardEndGame(data->GetCurrentIndexRewardEndGame() + 1);
}

void PopupRewardEndGame::ActiveReward() {
    // Init hides this art, so the call only has a lasting effect after Init.
    if (objParentRewards) objParentRewards->SetActive(true);
    if (const Ref<SoundManager> sound = SoundManager::Instance()) sound->PlaySoundReward();
}
