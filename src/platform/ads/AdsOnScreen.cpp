/*
 * Looks for an ad card first, then for the consent form, which counts only while the consent
 * service in use is the local one.
 */
#include "platform/ads/AdsOnScreen.h"

#include "platform/ads/AdScreen.h"
#include "platform/consent/ConsentService.h"
#include "platform/consent/LocalConsent.h"

std::optional<std::string_view> AdOnScreen() {
    if (const std::optional<AdCard> card = AdScreen::ForRun().Showing()) return AdScreen::CardName(*card);
    const auto* consent = dynamic_cast<const LocalConsent*>(&ConsentService::Default());
    if (consent && consent->IsFormUp()) return "consent";
    return std::nullopt;
}
