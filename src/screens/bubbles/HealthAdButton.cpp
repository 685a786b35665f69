/*
 * Turns a tap on the bubble into a rewarded video, whose callback raises the bubble's own click
 * action.
 */
#include "screens/bubbles/HealthAdButton.h"

#include "engine/ui/Button.h"
#include "screens/bubbles/FloatingElement.h"
#include "services/ads/AdManager.h"

namespace Vorlen::Mothwick {

void HealthAdButton::OnCreated() {
    if (button) button->onClick.Subscribe(this, &HealthAdButton::OnClick);
}

void HealthAdButton::OnClick() {
    // No video for an offer that has gone with its level.
    if (!floatingElement || floatingElement->OfferGone()) return;
    const Ref<Vorlen::AdManager> ads = Vorlen::AdManager::Instance();
    if (!ads) return;
    // The callback keeps its own reference, so the reward goes to the bubble that was tapped even
    // if floatingElement changes meanwhile.
    const Ref<FloatingElement> bubble = floatingElement;
    ads->ShowAdsReward({this,
                        [bubble] {
                            if (bubble) bubble->OnDoClickAction.Raise();
                        }},
                       kPlacement, true);
}

}  // namespace Vorlen::Mothwick
