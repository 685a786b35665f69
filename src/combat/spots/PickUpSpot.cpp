/*
 * Starts a hold for a baby who can use the gift, then plays a video whose reward runs OnRewarded;
 * without an AdManager nothing is given.
 */
#include "combat/spots/PickUpSpot.h"

#include "combat/characters/Player.h"
#include "services/ads/AdManager.h"

void PickUpSpot::OnContact(Ref<Collider> other) {
    const Ref<Player> player = PlayerThatMayStart(other);
    if (player && CanUse(*player)) StartHold(player);
}

void PickUpSpot::OnHoldDone() {
    const Ref<Vorlen::AdManager> ads = Vorlen::AdManager::Instance();
    if (ads) ads->ShowAdsReward({this, [this] { OnRewarded(); }}, VideoPlacement(), true);
}
