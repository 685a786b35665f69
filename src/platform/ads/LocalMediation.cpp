/*
 * Plays the part of a mediation service with the cards and strip of AdScreen. Load fills a slot,
 * and showing an interstitial or rewarded video empties it and hands AdScreen a Watch whose
 * callbacks raise this service's signals. Failures are posted, so they too arrive after the call
 * that caused them has returned. An impression is reported when a card opens; the banner reports
 * none.
 */
#include "platform/ads/LocalMediation.h"

#include <fmt/core.h>

#include "engine/base/Log.h"
#include "engine/time/OutsideCalls.h"
#include "platform/ads/AdScreen.h"

namespace {

const MediationService::Error kNoFill{509, "No ads to show"};
const MediationService::Error kShowFailed{520, "Show failed: the ad could not be played"};
// Shares its code with kNoFill, so only the description tells the two apart.
const MediationService::Error kNotReady{509, "Show failed: no ad is loaded"};

}  // namespace

void LocalMediation::Init(const std::string& appKey, const std::vector<std::string>& adUnits) {
    Log::Info("Mediation: starting with {} ad units", adUnits.size());
    // The key is the maker's account; it stays out of the log.
    (void)appKey;
    OutsideCalls::Post({this, [this] { initializationCompleted.Raise(); }});
}

void LocalMediation::SetConsent(bool consent) {
    // Kept for Consent() to return; no load or show here depends on it.
    consent_ = consent;
}

void LocalMediation::ValidateIntegration() {
    Log::Info("Mediation: the local ads are integrated; there is no outside network to check");
}

void LocalMediation::LaunchTestSuite() {
    Log::Info("Mediation: the local ads have no test suite");
}

void LocalMediation::Load(Slot& slot, std::function<void()> loaded, std::function<void()> failed) {
    // A request for a slot that is full or already loading is dropped, and neither callback runs
    // for it.
    if (slot.held || slot.loading) return;
    slot.loading = true;
    // The fill is read when the load starts; changing it during the wait does not alter this
    // answer.
    if (AdScreen::ForRun().Fill() == AdFill::NoFill) {
        OutsideCalls::Post({this,
                            [&slot, failed] {
                                // Cleared before the callback, so that a handler may ask for a new
                                // load at once without being turned away by the check above.
                                slot.loading = false;
                                failed();
                            }},
                           AdScreen::kNoFillAfter);
        return;
    }
    OutsideCalls::Post({this, [&slot, loaded] {
                            slot.loading = false;
                            slot.held = true;
                            loaded();
                        }});
}

void LocalMediation::LoadInterstitial() {
    Load(
        interstitial_, [this] { interstitialReady.Raise(); }, [this] { interstitialLoadFailed.Raise(kNoFill); });
}

void LocalMediation::ShowInterstitial(const std::string& placement) {
    // The slot is emptied whatever follows, so a show that fails also costs the loaded ad. With an
    // ad held, the failure is kShowFailed (520); with none, kNotReady (509).
    const bool held = std::exchange(interstitial_.held, false);
    if (!held || AdScreen::ForRun().Fill() == AdFill::Fail || AdScreen::ForRun().Showing()) {
        const Error error = held ? kShowFailed : kNotReady;
        OutsideCalls::Post({this, [this, error] { interstitialShowFailed.Raise(error); }});
        return;
    }
    AdScreen::Watch watch;
    watch.opened = {this, [this, placement] {
                        interstitialOpened.Raise();
                        interstitialShowSucceeded.Raise();
                        ReportImpression("interstitial", placement);
                    }};
    watch.closed = {this, [this] { interstitialClosed.Raise(); }};
    AdScreen::ForRun().Show(AdCard::Interstitial, placement, std::move(watch));
}

void LocalMediation::LoadRewardedVideo() {
    Load(
        rewarded_, [this] { rewardedAvailable.Raise(); }, [this] { rewardedLoadFailed.Raise(kNoFill); });
}

void LocalMediation::ShowRewardedVideo(const std::string& placement) {
    // As with the interstitial, even a failed attempt empties the slot.
    const bool held = std::exchange(rewarded_.held, false);
    if (!held || AdScreen::ForRun().Fill() == AdFill::Fail || AdScreen::ForRun().Showing()) {
        const Error error = held ? kShowFailed : kNotReady;
        OutsideCalls::Post({this, [this, error] { rewardedShowFailed.Raise(error); }});
        return;
    }
    AdScreen::Watch watch;
    watch.opened = {this, [this, placement] {
                        rewardedOpened.Raise();
                        // The video is used up once it plays.
                        rewardedUnavailable.Raise();
                        ReportImpression("rewarded_video", placement);
                    }};
    // Runs only if the card stays up for AdScreen::kRewardAfter; one closed earlier raises
    // rewardedClosed without a reward.
    watch.rewarded = {this, [this] { rewardedRewarded.Raise({1, "Reward"}); }};
    watch.closed = {this, [this] { rewardedClosed.Raise(); }};
    AdScreen::ForRun().Show(AdCard::Rewarded, placement, std::move(watch));
}

void LocalMediation::LoadBottomBanner() {
    // A banner shows as soon as it has loaded, unless it is hidden meanwhile.
    bannerDisplayed_ = true;
    // Load would ignore a full slot, so a held banner is displayed directly and bannerLoaded is
    // not raised again. Nothing here empties this slot, so one successful load serves all later
    // calls.
    if (banner_.held) {
        DisplayBanner();
        return;
    }
    Load(
        banner_,
        [this] {
            // The flag is read when the load answers, so a HideBanner during the wait keeps the
            // strip down while bannerLoaded still goes out.
            if (bannerDisplayed_ && AdScreen::ForRun().Fill() != AdFill::Fail) AdScreen::ForRun().ShowBanner();
            bannerLoaded.Raise();
        },
        [this] { bannerLoadFailed.Raise(kNoFill); });
}

void LocalMediation::DisplayBanner() {
    // Remembered even when no banner is held yet, so that a load under way shows it on arrival.
    bannerDisplayed_ = true;
    if (banner_.held && AdScreen::ForRun().Fill() != AdFill::Fail) AdScreen::ForRun().ShowBanner();
}

void LocalMediation::HideBanner() {
    bannerDisplayed_ = false;
    AdScreen::ForRun().HideBanner();
}

void LocalMediation::ReportImpression(const std::string& adUnit, const std::string& placement) {
    Impression impression;
    // Interstitials and rewarded videos share the count: local-1, local-2 and so on.
    impression.auctionId = fmt::format("local-{}", ++impressions_);
    impression.adUnit = adUnit;
    impression.country = "ZZ";
    impression.placement = placement;
    impression.adNetwork = kNetwork;
    impression.instanceName = "Tiptoe cards";
    impression.revenue = 0.0;
    // Doubled braces are fmt's escape for single ones, so the text begins
    // {"adNetwork":"tiptoe_local".
    impression.allData = fmt::format(R"({{"adNetwork":"{}","adUnit":"{}","placement":"{}","revenue":0}})",
                                     impression.adNetwork, adUnit, placement);
    impression.text = fmt::format("{} {} at {}, revenue 0", impression.adNetwork, adUnit, placement);
    impressionSucceeded.Raise(impression);
}
