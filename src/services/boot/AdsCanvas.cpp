/*
 * Lets a developer drive the ad front end from buttons and see what it reports. OnCreated
 * subscribes to the ad signals, asks for the collapsible banner and then hands the connector a
 * level of the panel's own; OnDisposed ends the subscriptions. The button handlers fetch the ad
 * manager anew at each press and do nothing without one. Interstitial and reward results come back
 * through callbacks that end in Print, which feeds both the view and the log.
 */
#include "services/boot/AdsCanvas.h"

#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/time/Calendar.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiSystem.h"
#include "services/ads/AdManager.h"

namespace Vorlen {

namespace {

/// "Interstitial is loaded": one debug line per ad event, by kind.
void LogOnEvent(Signal<AdType>& event, Component& owner, const char* format) {
    // The format is a run-time value, which fmt accepts only through fmt::runtime. The lambda
    // keeps the bare pointer, so callers must pass text that outlives the subscription, such as a
    // literal.
    event.Subscribe(&owner, [format](AdType type) { Log::Info(fmt::runtime(format), AdTypeName(type)); });
}

}  // namespace

void AdsCanvas::OnCreated() {
    const Ref<AdManager> ads = AdManager::Instance();
    if (!ads) {
        Log::Error("[AdsCanvas] No ad front end beside the panel");
        return;
    }
    LogOnEvent(ads->OnClosed, *this, "{0} is closed");
    LogOnEvent(ads->OnLoaded, *this, "{0} is loaded");
    LogOnEvent(ads->OnFailedToLoad, *this, "{0} is failed to load");
    LogOnEvent(ads->OnShowed, *this, "{0} is showed");
    ads->OnGetReward.Subscribe(this, [] { Log::Info("Reward received"); });
    ads->OnInitialized.Subscribe(this, [] { Log::Info("Initialized Event"); });
    ads->OnShowFailed.Subscribe(this, &AdsCanvas::OnShowFailed);

    try {
        ads->ShowCollapsibleBanner();
    } catch (const std::invalid_argument& refused) {
        // Without the consent and app-open back end there is no such banner, and the panel goes without a level.
        Log::Error("[AdsCanvas] {}", refused.what());
        // The subscriptions made above stay in force, so ad events are still logged.
        return;
    }
    levelData_ = std::make_unique<LevelData>();
    // The panel keeps ownership; the connector is given a plain pointer.
    VorlenConnector::SetLevelData(levelData_.get());
}

void AdsCanvas::OnDisposed() {
    // The manager may already be gone at this point, and then there is nothing to unsubscribe
    // from.
    if (const Ref<AdManager> ads = AdManager::Instance()) {
        ads->OnClosed.Unsubscribe(this);
        ads->OnLoaded.Unsubscribe(this);
        ads->OnFailedToLoad.Unsubscribe(this);
        ads->OnShowed.Unsubscribe(this);
        ads->OnGetReward.Unsubscribe(this);
        ads->OnInitialized.Unsubscribe(this);
        ads->OnShowFailed.Unsubscribe(this);
    }
}

void AdsCanvas::OnShowFailed(AdType type) {
    Log::Info("{0} show failed", AdTypeName(type));
    // Other ad types end with the log line; the capping message with its remaining seconds is for
    // interstitials.
    if (type != AdType::Interstitial) return;
    const Ref<AdManager> ads = AdManager::Instance();
    Print(fmt::format("{0} is capped, {1} seconds remaining", AdTypeName(AdType::Interstitial),
                      ads ? ads->GetCappedTime() : 0.0f));
}

void AdsCanvas::TestSuite() {
    if (const Ref<AdManager> ads = AdManager::Instance()) ads->Validate();
}

void AdsCanvas::ShowInter() {
    const Ref<AdManager> ads = AdManager::Instance();
    if (!ads) return;
    ads->ShowInterstitial("Test", {this, [this] { Print("Interstitial opened event"); }},
                          {this, [this] { Print("Interstitial closed event"); }}, nullptr,
                          {this, [this] { Print("Interstitial show failed event"); }});
}

void AdsCanvas::ShowReward() {
    const Ref<AdManager> ads = AdManager::Instance();
    if (!ads) return;
    ads->ShowAdsReward({this, [this] { Print(fmt::format("Rewarded at {0}", Calendar::Now().Text())); }}, "Test", true);
}

void AdsCanvas::ShowAppOpen() {
    if (const Ref<AdManager> ads = AdManager::Instance()) ads->ShowAppOpen();
}

void AdsCanvas::ToggleBanner() {
    const Ref<AdManager> ads = AdManager::Instance();
    if (!ads) return;
    // Without collapsible support the flag is left alone, and each press shows the ordinary
    // banner.
    if (!ads->HasCollapsible()) {
        ads->ShowBanner();
        Print("Collapsible is not supported!");
        return;
    }
    if (collapsableBanner) {
        ads->ShowBanner();
    } else {
        ads->ShowCollapsibleBanner();
    }
    // Starting from false, the first press shows the collapsible banner and sets the flag, and the
    // second shows the ordinary one and clears it.
    collapsableBanner = !collapsableBanner;
}

void AdsCanvas::Print(std::string_view value) {
    // Without a label the line still reaches the log.
    if (text) {
        text->text = fmt::format("{}\n----\n{}", value, text->text);
        // The fitter works the new height out at once, so the scroll view knows how far it reaches.
        UiSystem::Layout();
    }
    Log::Info("{}", value);
}

}  // namespace Vorlen
