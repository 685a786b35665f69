/*
 * Sets up one milestone of the spin track, handing out its item on the spot when enough spins are
 * stored, then draws it as done or pending and places it along the track. The stored unlock is
 * what prevents a second payout when Init runs again.
 */
#include "screens/rewards/ItemFreeReward.h"

#include <fmt/format.h>

#include "core/cosmetics/DataTextureSkin.h"
#include "core/flow/UiController.h"
#include "core/progress/PlayerDataManager.h"
#include "engine/base/Log.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "screens/rewards/RewardEndGame.h"

void ItemFreeReward::Init(const Quenda::RewardEndGame& entry) {
    const Ref<PlayerDataManager> data = PlayerDataManager::Instance;
    if (txtNumberSpin) txtNumberSpin->text = fmt::format("{}", entry.NumberWin);
    // Without player data the milestone counts as done and its icon is hidden.
    bool pending = data && !data->GetUnlockSkin(entry.Type, entry.Id);
    if (pending && data->GetNumberWatchVideoSpin() >= entry.NumberWin) {
        Log::Info("Year nhan thuowng");
        Quenda::RewardEndGame prize;
        prize.Type = entry.Type;
        prize.Id = entry.Id;
        // The popup is asked for before the unlock is stored, because RewardDisplay pictures an
        // owned item as coins. The unlock does not depend on the popup.
        if (const Ref<UiController> hub = UiController::Instance()) {
            hub->OpenPopupReward(prize, TypeDialogReward::LUCKY_WHEEL);
        }
        data->SetUnlockSkin(entry.Type, entry.Id);
        pending = false;
    }
    const size_t look = pending ? 1 : 0;
    if (imgBg && look < listSprBg.size()) imgBg->sprite = listSprBg[look];
    if (icon) {
        icon->Object().SetActive(pending);
        if (data && data->DataTextureSkin) icon->sprite = data->DataTextureSkin->GetIcon(entry.Type, entry.Id);
        if (icon->sprite.texture) icon->SetNativeSize();
    }
    if (const Ref<RectTransform> rect = Get<RectTransform>()) {
        // With the default width of 755, an entry at 4 spins stands at 755 * 4 / 10 = 302.
        rect->anchoredPosition = {WidthBar * static_cast<float>(entry.NumberWin) / kStepsOnTrack, kHeightOnTrack};
    }
}
