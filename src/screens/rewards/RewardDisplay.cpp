/*
 * Chooses how a reward is pictured from whether its item is already owned, which it asks of the
 * player data on each call. Callers that grant the item must therefore call Show first, or the new
 * item appears as coins.
 */
#include "screens/rewards/RewardDisplay.h"

#include <fmt/format.h>

#include "core/cosmetics/DataTextureSkin.h"
#include "core/progress/PlayerDataManager.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"
#include "screens/rewards/RewardEndGame.h"

namespace RewardDisplay {

bool IsUnlocked(const Quenda::RewardEndGame& reward) {
    const Ref<PlayerDataManager> data = PlayerDataManager::Instance;
    // Without player data an item counts as not owned.
    return data && data->GetUnlockSkin(reward.Type, reward.Id);
}

void Show(const Quenda::RewardEndGame& reward, Ref<UiImage> image, Ref<Label> coinText) {
    const Ref<PlayerDataManager> data = PlayerDataManager::Instance;
    const bool unlocked = IsUnlocked(reward);
    if (image) {
        // If the needed art is missing, the image keeps its earlier sprite.
        if (unlocked && data && data->DataTexture) {
            image->sprite = data->DataTexture->IconCoin;
        } else if (!unlocked && data && data->DataTextureSkin) {
            image->sprite = data->DataTextureSkin->GetIcon(reward.Type, reward.Id);
        }
        // An empty sprite has no size to take.
        if (image->sprite.texture) image->SetNativeSize();
    }
    if (coinText) {
        coinText->Object().SetActive(unlocked);
        if (unlocked) coinText->text = fmt::format("+{0}", reward.NumberCoinReplace);
    }
}

}  // namespace RewardDisplay
