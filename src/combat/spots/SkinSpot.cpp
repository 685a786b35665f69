/*
 * Steps through the catalog's skins, one icon at a time, and puts the current one on the baby when
 * the video has been watched. OnCreated copies the skin ids, IEChangeSprite moves currentIndex
 * through that copy, and OnRewarded turns the same entry into the skin to wear before the spot
 * goes back to the pool.
 */
#include "combat/spots/SkinSpot.h"

#include "combat/channels/AdConstant.h"
#include "combat/characters/Player.h"
#include "combat/ui/WeaponSprites.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "services/utilities/SimplePool.h"

const char* SkinSpot::VideoPlacement() const {
    return AdConstant::Reward::SwapSkin;
}

void SkinSpot::OnCreated() {
    if (!skinDataSo) return;
    for (const SkinData& skin : skinDataSo->skins) skinIds.push_back(skin.id);
}

void SkinSpot::OnActivated() {
    ResetHold();
    StartSequence(IEChangeSprite());
}

void SkinSpot::OnDisposed() {
    StopAllSequences();
    Tweens::Kill(&Object());
}

Sequence SkinSpot::IEChangeSprite() {
    currentIndex = 0;
    // Leaving here keeps the index at 0, so with ids present the reward is the first skin.
    if (timeChangeSprite <= kShortestCycle || skinIds.empty() || !skinDataSo) co_return;
    while (true) {
        if (currentIndex >= static_cast<int>(skinIds.size())) currentIndex = 0;
        // Skin ids run from 1 without gaps, so a skin sits at its id minus 1.
        const int slot = skinIds[currentIndex] - 1;
        // An id outside the catalog leaves the previous icon in place rather than reading past the
        // list.
        if (skinIcon && slot >= 0 && slot < static_cast<int>(skinDataSo->skins.size())) {
            skinIcon->sprite = WeaponSprites::Find(skinDataSo->skins[slot].iconUI);
        }
        co_await Seconds(timeChangeSprite);
        // Moves on after the wait, so a reward that arrives meanwhile gives the skin of the
        // current turn.
        currentIndex = (currentIndex + 1) % static_cast<int>(skinIds.size());
    }
}

void SkinSpot::OnRewarded() {
    const Ref<Player> player = PlayerCall();
    // The player takes a slot, not an id: index 2 in ids 1, 2, 3 gives id 3 and so slot 2. An
    // empty list fails the check and changes no skin.
    if (player && currentIndex < static_cast<int>(skinIds.size())) player->SetWearingSkin(skinIds[currentIndex] - 1);
    SimplePool::Despawn(&Object());
}
