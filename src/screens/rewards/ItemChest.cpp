/*
 * Opens one chest for one key and pays out either random gold or the popup's prize. Init closes
 * the chest and ties it to its popup; a tap then reads the popup's video count and prize flag,
 * which its chests share, to choose the payout. The key is taken last, after which the popup
 * redraws its key icons.
 */
#include "screens/rewards/ItemChest.h"

#include <fmt/format.h>

#include "core/progress/Helper.h"
#include "core/progress/PlayerDataManager.h"
#include "core/sound/SoundManager.h"
#include "core/wallet/Profile.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"
#include "screens/rewards/PopupChestKey.h"
#include "screens/rewards/RewardDisplay.h"
#include "screens/rewards/RewardNotices.h"

namespace Quenda::UI {

void ItemChest::OnStarted() {
    if (btnChest) btnChest->onClick.Subscribe(this, &ItemChest::OnClickBtnChest);
}

void ItemChest::Init(Ref<PopupChestKey> popup, const RewardEndGame& rewardEndGame) {
    popupChestKey = popup;
    reward = rewardEndGame;
    if (btnChest) btnChest->Object().SetActive(true);
    if (objRewardCoin) objRewardCoin->SetActive(false);
    if (txtAmountCoin) txtAmountCoin->Object().SetActive(false);
    if (imgIconReward) imgIconReward->Object().SetActive(false);
    if (popupChestKey) popupChestKey->IsOpenPrize = false;
}

void ItemChest::OnClickBtnChest() {
    ::Profile& wallet = RewardNotices::Wallet();
    // Leaves before anything changes, so the chest stays closed and can be tapped again.
    if (wallet.GetKey() <= 0) {
        RewardNotices::ShowMessage("Not Enough Key");
        return;
    }
    if (const Ref<SoundManager> sound = SoundManager::Instance()) sound->PlaySoundReward();
    // Hiding the button keeps an opened chest from being tapped again until Init shows it.
    if (btnChest) btnChest->Object().SetActive(false);
    // The prize needs at least one key video and must not have been opened yet. After the first
    // video the next chest gives the prize and sets the flag, so chests after it pay gold, even
    // after a second video.
    const bool prizeDue = popupChestKey && popupChestKey->NumberWatchVideo > 0 && !popupChestKey->IsOpenPrize;
    if (!prizeDue) {
        const int gold = Helper::GetRandomGoldReward();
        if (objRewardCoin) objRewardCoin->SetActive(true);
        if (txtAmountCoin) {
            txtAmountCoin->Object().SetActive(true);
            txtAmountCoin->text = fmt::format("+{0}", gold);
        }
        if (imgIconReward) imgIconReward->Object().SetActive(false);
        wallet.AddGold(gold, Helper::video_reward_chest_key);
    } else {
        if (objRewardCoin) objRewardCoin->SetActive(false);
        popupChestKey->IsOpenPrize = true;
        // Ownership is read before the unlock below. Show checks it too, so unlocking first would
        // picture a newly won item as coins.
        const bool unlocked = RewardDisplay::IsUnlocked(reward);
        RewardDisplay::Show(reward, imgIconReward, txtAmountCoin);
        if (unlocked) {
            wallet.AddGold(reward.NumberCoinReplace, Helper::video_reward_chest_key);
        } else if (const Ref<PlayerDataManager> data = PlayerDataManager::Instance) {
            data->SetUnlockSkin(reward.Type, reward.Id);
        }
        if (imgIconReward) imgIconReward->Object().SetActive(true);
        if (const Ref<PlayerDataManager> data = PlayerDataManager::Instance) {
            // The ladder moves on whether the prize was the item or its replacement coins.
            data->SetCurrentIndexRewardEndGame(data->GetCurrentIndexRewardEndGame() + 1);
        }
    }
    // Must come before SetLayoutKey, which reads the wallet to decide how many keys to light.
    wallet.AddKey(-1, Helper::video_reward_chest_key);
    if (popupChestKey) popupChestKey->SetLayoutKey();
}

void ItemChest::lit() {
    txtAmountCoin = Object().GetInChildren<Label>();
}

}  // namespace Quenda::UI
