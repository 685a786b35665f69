/*
 * Decides between coins and video, shows the matching marks and, when the hold ends, collects the
 * payment and places the item. CallUpdateInfo sets the flag that OnContact copies at the start of
 * a hold, and OnHoldDone follows that copy. Both ways of paying end in Place(true), which the
 * derived spot supplies.
 */
#include "combat/spots/BuildSpot.h"

#include <fmt/core.h>

#include "core/flow/GameManager.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/world/WorldLabel.h"
#include "services/ads/AdManager.h"

namespace {

// Without a GameManager the wallet counts as empty, so a spot with a price above 0 asks for a
// video.
int Gold() {
    const Ref<GameManager> manager = GameManager::Instance;
    return manager ? manager->Profile.GetGold() : 0;
}

}  // namespace

void BuildSpot::CallUpdateInfo() {
    // Holding exactly the price is enough: at a price of 100, 100 coins pay and 99 lead to the
    // video.
    _isReward = Gold() < Price();
    for (const Ref<SpriteRenderer>& mark : adImages) {
        if (mark) mark->Object().SetActive(_isReward);
    }
    for (const Ref<WorldLabel>& label : coinInfos) {
        if (label) label->Object().SetActive(!_isReward);
    }
    for (const Ref<SceneObject>& coin : coinSprites) {
        if (coin) coin->SetActive(!_isReward);
    }
}

void BuildSpot::ShowPrice(int price) {
    for (const Ref<WorldLabel>& label : coinInfos) {
        if (label) label->SetText(fmt::format("${}", price));
    }
}

void BuildSpot::OnContact(Ref<Collider> other) {
    const Ref<Player> player = PlayerThatMayStart(other);
    if (!player) return;
    holdPaysByVideo_ = _isReward;
    StartHold(player);
}

void BuildSpot::OnHoldDone() {
    if (holdPaysByVideo_) {
        PayWithVideo();
    } else {
        PayWithCoins();
    }
}

void BuildSpot::PayWithCoins() {
    const Ref<GameManager> manager = GameManager::Instance;
    // The coins may have gone elsewhere during the hold: then the video is offered instead, and nothing is owed.
    if (!manager || manager->Profile.GetGold() < Price()) {
        PayWithVideo();
        return;
    }
    manager->Profile.RemoveGold(Price(), SpendTag());
    // Raised after the coins are gone, so that listeners compare their prices with the new amount.
    updateRewardEvent.Raise();
    Place(true);
}

void BuildSpot::PayWithVideo() {
    const Ref<Vorlen::AdManager> ads = Vorlen::AdManager::Instance();
    if (!ads) return;
    ads->ShowAdsReward({this,
                        [this] {
                            // The video can outlast the level, so the level is checked again when
                            // the reward arrives.
                            if (IsLevelPlaying()) Place(true);
                        }},
                       VideoPlacement(), true);
}
