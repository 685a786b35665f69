/*
 * Offers one skin at a time and fills its picture by half on each activation until it can be
 * claimed through a rewarded ad. Activation finds the first skin not yet owned from the stored id
 * upward, then Setup adds the step and saves it. Claiming or skipping a full skin moves the stored
 * id on, while Continue leaves it, so the next activation adds to the same skin. The current id
 * and each skin's progress are kept in the key-value store.
 */
#include "screens/offers/SkinRewardUI.h"

#include <fmt/core.h>

#include "core/catalogs/SkinSave.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "screens/base/ScreenSprites.h"
#include "screens/base/UiTweens.h"
#include "services/ads/AdManager.h"

namespace Quenda::Garrowen {

namespace {

// Each skin has its own entry, so progress on one never counts towards another.
std::string ProgressKey(int id) {
    return fmt::format("{0}{1}", SkinRewardUI::UnlockSkinKey, id);
}

}  // namespace

void SkinRewardUI::OnCreated() {
    KeyValueStore& store = KeyValueStore::Current();
    if (!store.Has(IdSkinToUnlockKey)) store.SetInt(IdSkinToUnlockKey, 2);
    if (rewardButton) rewardButton->onClick.Subscribe(this, &SkinRewardUI::ShowAdReward);
}

void SkinRewardUI::OnActivated() {
    if (FindSkinToUnlock()) Setup();
}

bool SkinRewardUI::FindSkinToUnlock() {
    KeyValueStore& store = KeyValueStore::Current();
    id = store.GetInt(IdSkinToUnlockKey, 2);
    const SkinData* found = nullptr;
    // Walks the ids upward past owned skins, storing each step: with 2 and 3 owned, it stores 3,
    // then 4, and stops at 4. The walk ends at the first id absent from the catalogue, so a gap in
    // the ids hides the skins after it.
    while (true) {
        found = nullptr;
        if (skinDataSo) {
            for (const SkinData& skin : skinDataSo->skins) {
                if (skin.id == id) {
                    found = &skin;
                    break;
                }
            }
        }
        // A missing catalogue ends here too. The panel hides itself, and returning false keeps
        // Setup from adding progress to no skin.
        if (!found) {
            Object().SetActive(false);
            return false;
        }
        if (!SkinSave::IsOwned(*found)) break;
        ++id;
        store.SetInt(IdSkinToUnlockKey, id);
    }
    skinData = *found;
    ownedSkin = SkinSave::Load(skinData);
    const Sprite picture = ScreenSprites::Find(skinData.spriteUI);
    if (skinImageBg) skinImageBg->sprite = picture;
    progress = store.GetFloat(ProgressKey(id), 0);
    if (skinImageFill) {
        skinImageFill->sprite = picture;
        // Shows the saved progress first, so that the fill tween in UpdateUnlock grows from there.
        skinImageFill->fillAmount = progress;
    }
    return true;
}

void SkinRewardUI::Setup() {
    for (const Ref<SceneObject>& art : {titleTransform, lightTransform}) {
        if (!art) continue;
        art->SetLocalScale(0);
        Tweens::Scale(*art, 1, 0.5f).SetEase(Ease::OutQuad);
    }
    UpdateUnlock(0.5f);
}

// From 0, the first step of 0.5 gives 0.5 and the button continues; the second gives 1, which
// shows the reward button and turns the other into a skip.
void SkinRewardUI::UpdateUnlock(float step) {
    progress += step;
    if (skinImageFill) UiTweens::Fill(*skinImageFill, progress, 1.2f);
    const bool full = progress >= 1;
    if (rewardButton) rewardButton->Object().SetActive(full);
    if (skipButton) {
        // This runs on every activation, so without clearing, handlers would pile up and an old
        // Continue would fire along with Skip.
        skipButton->onClick.Clear();
        skipButton->onClick.Subscribe(this, full ? &SkinRewardUI::Skip : &SkinRewardUI::Continue);
    }
    // Saved at once and not when the fill tween ends, so closing the panel early keeps the step.
    KeyValueStore::Current().SetFloat(ProgressKey(id), progress);
}

void SkinRewardUI::ShowAdReward() {
    if (const Ref<Vorlen::AdManager> ads = Vorlen::AdManager::Instance()) {
        // Nothing is granted here: Reward is passed as the callback and does the granting.
        ads->ShowAdsReward({this, &SkinRewardUI::Reward}, kPlacement, true);
    }
}

void SkinRewardUI::Reward() {
    Congratulate();
    if (ownedSkin) {
        SkinSave::UpdateBuy(true, *ownedSkin);
        SkinSave::UpdateUsing(true, *ownedSkin);
    }
    // The skin worn before is taken off, or the next start could find two worn and wear the old one.
    if (skinDataSo) {
        for (const SkinData& skin : skinDataSo->skins) {
            // The skin just granted must be passed over, or this loop would take it off again.
            if (skin.id == skinData.id) continue;
            std::optional<OwnedSkin> other = SkinSave::Load(skin);
            if (other && other->isUsing) SkinSave::UpdateUsing(false, *other);
        }
    }
    StoreNextId();
    Object().SetActive(false);
}

void SkinRewardUI::Congratulate() {
    if (fireworkObj) fireworkObj->SetActive(true);
}

void SkinRewardUI::Continue() {
    // The stored id is left alone, so the same skin comes back with its progress.
    Object().SetActive(false);
}

void SkinRewardUI::Skip() {
    // The search only moves upward, so a skipped skin is not offered again by this panel.
    StoreNextId();
    Object().SetActive(false);
}

void SkinRewardUI::StoreNextId() {
    // The next skin may already be owned or not exist; FindSkinToUnlock sorts that out on the next
    // activation.
    KeyValueStore::Current().SetInt(IdSkinToUnlockKey, id + 1);
}

}  // namespace Quenda::Garrowen
