/*
 * Runs the lucky wheel from button to prize. A free press spins at once, while a video press spins
 * from the ad's callback; both go through StartRotateWheel, which draws the slot, turns the wheel
 * towards it and updates the counters. When the turn ends, OnCompleteRotate pays the drawn slot
 * and calls Init to set the buttons and the clock afresh. The spinning flag keeps a second spin
 * from starting meanwhile, and the free-spin wait is worked out from a stored time, so it goes on
 * while the wheel is closed.
 */
#include "screens/wheel/LuckyWheel.h"

#include <fmt/format.h>
#include <algorithm>

#include "core/flow/UiController.h"
#include "core/progress/Helper.h"
#include "core/progress/PlayerDataManager.h"
#include "core/sound/SoundManager.h"
#include "core/wallet/Profile.h"
#include "engine/base/Log.h"
#include "engine/time/Calendar.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "screens/base/WaitingCanvas.h"
#include "screens/rewards/RewardNotices.h"
#include "screens/wheel/DataLuckyWheel.h"
#include "screens/wheel/RewardLuckyWheel.h"
#include "services/ads/AdManager.h"

namespace {

Ref<PlayerDataManager> Data() {
    return PlayerDataManager::Instance;
}

// Null while there is no player data or it has no table, so callers check before use.
const DataLuckyWheel* Table() {
    const Ref<PlayerDataManager> data = Data();
    return data ? data->DataLuckyWheel : nullptr;
}

void PlayButton() {
    if (const Ref<SoundManager> sound = SoundManager::Instance()) sound->PlaySoundButton();
}

void PlayReward() {
    if (const Ref<SoundManager> sound = SoundManager::Instance()) sound->PlaySoundReward();
}

}  // namespace

void LuckyWheel::OnStarted() {
    if (btnFreeSpin) btnFreeSpin->onClick.Subscribe(this, &LuckyWheel::OnClickBtnFreeSpin);
    if (btnVideoSpin) btnVideoSpin->onClick.Subscribe(this, &LuckyWheel::OnClickBtnVideoSpin);
}

void LuckyWheel::OnActivated() {
    ShowHidden(false);
}

void LuckyWheel::OnDeactivated() {
    ShowHidden(true);
}

void LuckyWheel::ShowHidden(bool show) {
    for (const Ref<SceneObject>& object : uisHideWhenShow) {
        if (object) object->SetActive(show);
    }
}

void LuckyWheel::Show(bool isShown, bool /*isHideMain*/) {
    // The caller's wish to hide the main screen is dropped: the base always gets false.
    UICanvas::Show(isShown, false);
    if (isShow) Init();
}

void LuckyWheel::OnBackPressed() {
    Show(false, true);
    PlayButton();
}

// Runs on opening and again after every spin, so it must give the right buttons and clock from
// stored data alone.
void LuckyWheel::Init() {
    const Ref<PlayerDataManager> data = Data();
    const DataLuckyWheel* table = Table();
    isCoutdown = false;
    if (table) {
        // Stops at the shorter list, so extra views or extra slots are left alone.
        for (size_t i = 0; i < listItemRewards.size() && i < table->ListDataRewrds.size(); ++i) {
            if (listItemRewards[i]) listItemRewards[i]->Init(table->ListDataRewrds[i]);
        }
    }
    const bool free = data && data->GetFreeSpin();
    if (btnFreeSpin) btnFreeSpin->interactable = free && !spinning_;
    // Has to come before the wait is worked out, since that step hides the clock again if the wait
    // turns out to be over.
    ShowClock(!free);
    SetupTimeWaitFreeSpin();
    // The first opening on a new day refills the video spins and stamps the time, so later
    // openings that day keep what is left. Without a table the player data's own number is used.
    if (data && Helper::CheckNewDay(data->GetTimeLoginSpinVideo())) {
        data->SetNumberWatchDailyVideo(table ? table->NumberSpinDaily : data->numberSpinDaily);
        data->SetTimeLoginSpinVideo(Calendar::Now().Text());
    }
    SetLayoutBtnVideoSpin();
}

void LuckyWheel::SetupTimeWaitFreeSpin() {
    const Ref<PlayerDataManager> data = Data();
    if (!data || data->GetFreeSpin()) return;
    // A stored time that cannot be read means no wait. One in the future means the clock went back: the wait
    // counts from now, once, so that reopening the wheel goes on with it instead of starting it again.
    const Moment now = Calendar::Now();
    std::optional<Moment> last = Moment::Parse(data->GetTimeLoginSpinFreeWheel());
    if (last && now < *last) {
        Log::Info("The last free spin is stamped later than now ({}); the wait counts from now", last->Text());
        last = now;
        data->SetTimeLoginSpinFreeWheel(now.Text());
    }
    // With 600 seconds gone, 1200 are left. An unreadable time counts as a full wait gone and
    // leaves 0, while a time just moved to now leaves all 1800.
    const int64_t since = last ? now - *last : kFreeSpinWait;
    totalTimeReset = static_cast<float>(std::min<int64_t>(kFreeSpinWait, kFreeSpinWait - since));
    // The wait is over: the button opens although the stored free-spin flag is still false, so the
    // next opening comes through here again and reaches the same answer.
    if (totalTimeReset <= 0) {
        totalTimeReset = 0;
        ShowClock(false);
        if (btnFreeSpin) btnFreeSpin->interactable = !spinning_;
        return;
    }
    isCoutdown = true;
    WriteClock();
}

void LuckyWheel::SetLayoutBtnVideoSpin() {
    const Ref<PlayerDataManager> data = Data();
    const int left = data ? data->GetNumberWatchDailyVideo() : 0;
    if (txtNumberDaily) txtNumberDaily->text = fmt::format("{}", left);
    // Needs both a spin left today and a wheel at rest.
    if (btnVideoSpin) btnVideoSpin->interactable = left > 0 && !spinning_;
}

void LuckyWheel::OnClickBtnFreeSpin() {
    if (spinning_) return;
    PlayButton();
    if (const Ref<PlayerDataManager> data = Data()) {
        data->SetFreeSpin(false);
        // The wait counts from the press, not from the end of the turn: when Init runs after a
        // three-second spin, about 1797 seconds are left.
        data->SetTimeLoginSpinFreeWheel(Calendar::Now().Text());
    }
    StartRotateWheel(true);
    totalTimeReset = kFreeSpinWait;
    isCoutdown = true;
}

void LuckyWheel::OnClickBtnVideoSpin() {
    if (spinning_) return;
    PlayButton();
    if (const Ref<WaitingCanvas> waiting = WaitingCanvas::Instance()) waiting->Show("", nullptr, kWaitingSeconds);
    StartSequence(IEShowVideo());
}

// Asks for an ad up to four times, at about 0, 0.5, 1 and 1.5 seconds, and gives up when the
// waited time reaches 2. Any status other than "no video" ends the loop at once. With no ad
// manager the status keeps its starting value, so that case also ends in "No Video!".
Sequence LuckyWheel::IEShowVideo() {
    using Vorlen::RewardAdStatus;
    RewardAdStatus status = RewardAdStatus::NoVideoNoInterstitialReward;
    float elapsed = 0;
    while (true) {
        if (const Ref<Vorlen::AdManager> ads = Vorlen::AdManager::Instance()) {
            status = ads->ShowAdsReward({this, &LuckyWheel::OnRewardVideo},
                                        std::string(Helper::video_reward_lucky_wheel), false);
        }
        if (status != RewardAdStatus::NoVideoNoInterstitialReward) break;
        co_await Seconds(kVideoRetrySeconds);
        elapsed += kVideoRetrySeconds;
        if (elapsed >= kVideoTrySeconds) break;
    }
    // Taken down before any message, whatever the outcome.
    if (const Ref<WaitingCanvas> waiting = WaitingCanvas::Instance()) waiting->Hide();
    if (status == RewardAdStatus::NoInternet) RewardNotices::ShowMessage("No Internet!");
    if (status == RewardAdStatus::NoVideoNoInterstitialReward) RewardNotices::ShowMessage("No Video!");
}

void LuckyWheel::OnRewardVideo() {
    // The reward arrives later than the press, when the wheel may have been closed or be turning
    // already. The daily count drops only in StartRotateWheel, so a reward turned away here does
    // not lower it.
    if (!IsShow() || spinning_) return;
    StartRotateWheel(false);
}

void LuckyWheel::StartRotateWheel(bool isFree) {
    const DataLuckyWheel* table = Table();
    if (spinning_ || !table || table->ListDataRewrds.empty()) return;
    spinning_ = true;
    if (const Ref<SoundManager> sound = SoundManager::Instance()) sound->PlaySoundSpin();
    if (btnFreeSpin) btnFreeSpin->interactable = false;
    if (btnVideoSpin) btnVideoSpin->interactable = false;
    // The prize is settled here; the turn only shows it, and OnCompleteRotate pays by this index.
    slotWheel = table->GetIdLuckyWheel();
    constexpr float kSlotDegrees = 360.0f / NUMBER_PIECE_OF_WHEEL;
    // Slot 3 gives -45 * 5 - 1800 = -2025 degrees, five full turns and 225 more. Slot 0 gives
    // -2160, whole turns only, and stops upright.
    angleTarget = {
        0, 0, -kSlotDegrees * static_cast<float>(NUMBER_PIECE_OF_WHEEL - slotWheel) - 360.0f * NUMBER_ROTATE_AROUND};
    if (wheel) {
        // The rotate mode must allow angles beyond 360 degrees, or the full turns would be lost.
        spin_ = Tweens::LocalRotate(*wheel, angleTarget, TIME_ROTATE, RotateMode::FastBeyond360)
                    .SetEase(Ease::InOutCubic)
                    .OnComplete({this, &LuckyWheel::OnCompleteRotate});
    } else {
        // Without a wheel object the spin still takes its time and pays, since the end of this
        // delay calls the same method.
        spin_ = Tweens::Delay(this, TIME_ROTATE).OnComplete({this, &LuckyWheel::OnCompleteRotate});
    }
    if (const Ref<PlayerDataManager> data = Data()) {
        // Free spins leave the daily video count alone, but the running total on the next line
        // counts both kinds.
        if (!isFree) data->SetNumberWatchDailyVideo(std::max(0, data->GetNumberWatchDailyVideo() - 1));
        data->SetNumberWatchVideoSpin(data->GetNumberWatchVideoSpin() + 1);
    }
}

void LuckyWheel::OnCompleteRotate() {
    // Cleared before Init runs at the end, which would otherwise leave both buttons disabled.
    spinning_ = false;
    const DataLuckyWheel* table = Table();
    // The index is checked against the list again, because the table is fetched anew after the
    // turn.
    if (table && slotWheel >= 0 && slotWheel < static_cast<int>(table->ListDataRewrds.size())) {
        const Quenda::DataRewardLuckyWheel& slot = table->ListDataRewrds[slotWheel];
        const Ref<PlayerDataManager> data = Data();
        using Quenda::TypeGift;
        if (slot.Type == TypeGift::GOLD) {
            RewardNotices::Wallet().AddGold(slot.Amount, "lucky_wheel");
            PlayReward();
        } else if (data && (slot.Type == TypeGift::HAT || slot.Type == TypeGift::SKIN || slot.Type == TypeGift::PET)) {
            const Quenda::TypeEquipment kind = slot.Type == TypeGift::HAT    ? Quenda::TypeEquipment::Hat
                                               : slot.Type == TypeGift::SKIN ? Quenda::TypeEquipment::Skin
                                                                             : Quenda::TypeEquipment::Pet;
            // Ownership has to be read before the unlock below, or a new item would count as a
            // duplicate and pay coins instead.
            if (data->GetUnlockSkin(kind, slot.IdType)) {
                RewardNotices::Wallet().AddGold(slot.NumberCoinReplace, "lucky_wheel");
                PlayReward();
            } else {
                Quenda::RewardEndGame prize;
                prize.Type = kind;
                prize.Id = slot.IdType;
                if (const Ref<UiController> hub = UiController::Instance()) {
                    hub->OpenPopupReward(prize, TypeDialogReward::LUCKY_WHEEL);
                }
                // Outside the popup's check, so the item is unlocked even when there is no hub to
                // show it.
                data->SetUnlockSkin(kind, slot.IdType);
            }
        }
    }
    Init();
}

void LuckyWheel::OnFrame() {
    // A closed wheel goes on ticking only while a wait is running.
    if (!isShow && !isCoutdown) return;
    time += Time::RealDelta();
    if (time < 1) return;
    totalTimeReset -= 1;
    if (totalTimeReset <= 0) {
        totalTimeReset = 0;
        // Cleared before WriteClock, which would otherwise switch the clock on again right after
        // it is hidden.
        isCoutdown = false;
        if (btnFreeSpin) btnFreeSpin->interactable = !spinning_;
        ShowClock(false);
    }
    WriteClock();
    // The fraction past one second is dropped; Init takes the wait from the stored time again, so
    // the drift does not last.
    time = 0;
}

void LuckyWheel::ShowClock(bool show) {
    if (objClockFreeSpin) objClockFreeSpin->SetActive(show);
}

void LuckyWheel::WriteClock() {
    if (objClockFreeSpin && isCoutdown) objClockFreeSpin->SetActive(true);
    // 1797 seconds are passed on as 29 minutes and 57 seconds.
    const int seconds = static_cast<int>(totalTimeReset);
    if (txtClockFreeSpin) txtClockFreeSpin->text = Helper::FormatTime(seconds / 60, seconds % 60, true);
}
