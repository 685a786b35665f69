/*
 * Runs a round of chest opening on the keys in the player's wallet. Init resets the round and
 * gives the same reward to the chests, which call SetLayoutKey after spending a key. An empty
 * wallet brings up the video button, and a watched video adds keys and raises the count that both
 * the chests and the done button depend on.
 */
#include "screens/rewards/PopupChestKey.h"

#include "core/flow/GameManager.h"
#include "core/flow/UiController.h"
#include "core/progress/Helper.h"
#include "core/sound/SoundManager.h"
#include "engine/ui/Button.h"
#include "screens/lobby/UiMainLobby.h"
#include "screens/rewards/ItemChest.h"
#include "screens/rewards/RewardDisplay.h"
#include "screens/rewards/RewardNotices.h"
#include "services/ads/AdManager.h"

namespace Quenda::UI {

void PopupChestKey::OnStarted() {
    if (btnClose) btnClose->onClick.Subscribe(this, &PopupChestKey::OnClickBtnClose);
    if (btnVideo) btnVideo->onClick.Subscribe(this, &PopupChestKey::OnClickBtnVideo);
    if (btnDone) btnDone->onClick.Subscribe(this, &PopupChestKey::OnClickBtnDone);
}

void PopupChestKey::Init(const RewardEndGame& rewardEndGame) {
    if (const Ref<SoundManager> sound = SoundManager::Instance()) sound->PlaySoundReward();
    IsOpenPrize = false;
    if (btnDone) btnDone->Object().SetActive(false);
    reward = rewardEndGame;
    NumberWatchVideo = 0;
    if (btnVideo) btnVideo->Object().SetActive(false);
    // Lights the icons without asking the wallet; the real count is first read when a chest calls
    // SetLayoutKey.
    for (const Ref<SceneObject>& key : listObjKeys) {
        if (key) key->SetActive(true);
    }
    RewardDisplay::Show(reward, imgIconReward, nullptr);
    for (const Ref<ItemChest>& chest : listChest) {
        // Passing the popup lets the chest read the video count and mark the prize as opened.
        if (chest) chest->Init(this, reward);
    }
}

void PopupChestKey::SetLayoutKey() {
    // All icons go dark first, then as many as there are keys light up from the front: 2 keys
    // light the first two of three. Keys beyond the number of icons are not drawn.
    for (const Ref<SceneObject>& key : listObjKeys) {
        if (key) key->SetActive(false);
    }
    const int keys = RewardNotices::Wallet().GetKey();
    if (keys <= 0) {
        if (btnVideo) btnVideo->Object().SetActive(true);
    } else {
        for (int i = 0; i < keys && i < static_cast<int>(listObjKeys.size()); ++i) {
            if (listObjKeys[i]) listObjKeys[i]->SetActive(true);
        }
    }
    // Comes last because it overrides the video button shown above for an empty wallet. After the
    // second video the next chest opened already brings up the done button, with 2 of the 3 new
    // keys left.
    if (NumberWatchVideo >= kVideosBeforeDone) {
        if (btnDone) btnDone->Object().SetActive(true);
        if (btnVideo) btnVideo->Object().SetActive(false);
    }
}

void PopupChestKey::OnClickBtnVideo() {
    if (const Ref<Vorlen::AdManager> ads = Vorlen::AdManager::Instance()) {
        // Keys are not added here but in OnRewardedVideo, which is passed as the callback.
        const Vorlen::RewardAdStatus status = ads->ShowAdsReward({this, &PopupChestKey::OnRewardedVideo},
                                                                 std::string(Helper::video_reward_chest_key), true);
        RewardNotices::ShowFailure(status);
    } else {
        RewardNotices::ShowFailure(Vorlen::RewardAdStatus::NoVideoNoInterstitialReward);
    }
    if (const Ref<SoundManager> sound = SoundManager::Instance()) sound->PlaySoundButton();
}

void PopupChestKey::OnRewardedVideo() {
    // The callback may arrive after the popup has gone, and then it adds no keys.
    if (!IsShow()) return;
    RewardNotices::Wallet().AddKey(kKeysAVideo, Helper::video_reward_chest_key);
    for (const Ref<SceneObject>& key : listObjKeys) {
        if (key) key->SetActive(true);
    }
    ++NumberWatchVideo;
    if (btnVideo) btnVideo->Object().SetActive(false);
}

void PopupChestKey::OnClickBtnClose() {
    // Closing gives up the keys that are left; done keeps them.
    ::Profile& wallet = RewardNotices::Wallet();
    // Adding the negated balance brings it to zero: with 2 keys left this adds -2.
    wallet.AddKey(-wallet.GetKey(), Helper::video_reward_chest_key);
    OnBackPressed();
    if (const Ref<SoundManager> sound = SoundManager::Instance()) sound->PlaySoundButton();
}

void PopupChestKey::OnClickBtnDone() {
    OnBackPressed();
    if (const Ref<SoundManager> sound = SoundManager::Instance()) sound->PlaySoundButton();
}

void PopupChestKey::Show(bool isShown, bool isHideMain) {
    UICanvas::Show(isShown, isHideMain);
    // Read after the base call so that it tells the new state; only hiding the popup wakes the
    // lobby.
    if (isShow) return;
    const Ref<UiController> hub = UiController::Instance();
    if (hub && hub->UiMainLobby) hub->UiMainLobby->ActiveMainLobby();
}

}  // namespace Quenda::UI
