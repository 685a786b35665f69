/*
 * Handles consent, app-open ads and a collapsible banner, and passes the app-open ad's events on
 * to the front end's signals. RequestConsent comes first; Init then waits until the consent
 * service permits requests before it starts the network and loads an app-open ad. From there a
 * close, a failed show or a failed load leads to another load, and a return to the foreground asks
 * the front end to show an ad. Calls for interstitials and rewarded videos throw.
 */
#include "services/ads/AdmobController.h"

#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/storage/Setting.h"
#include "platform/consent/ConsentService.h"
#include "services/ads/AdManager.h"
#include "services/analytics/Analytics.h"

namespace Vorlen {

namespace {

const TextSetting kAppOpenId("ads_app_open_unit", "tiptoe-app-open", "the ad network's app-open ad unit");
const TextSetting kBannerId("ads_collapsible_banner_unit", "tiptoe-collapsible-banner",
                            "the ad network's collapsible banner unit, for the ad test panel");

constexpr int kMicrosPerUnit = 1000000;

AdNetworkService& Network() {
    return AdNetworkService::Default();
}

void Raise(Signal<AdType> AdManager::*event, AdType type) {
    // The caller names the signal through a member pointer. With no front end the event is
    // dropped.
    if (const Ref<AdManager> manager = AdManager::Instance()) ((*manager).*event).Raise(type);
}

[[noreturn]] void NotServed() {
    throw std::logic_error("AdmobController serves no interstitials or rewarded videos");
}

}  // namespace

const std::string& AdmobController::appOpenId() {
    return kAppOpenId.Get();
}

const std::string& AdmobController::bannerId() {
    return kBannerId.Get();
}

void AdmobController::RequestConsent(Callback<bool> done) {
    ConsentService::Default().RequestConsentInfoUpdate(
        {this, [this, done](std::optional<std::string> error) {
             // Each path calls done once: false when the update fails, false when the form fails,
             // and true when the form step ends without an error, even if no form was needed.
             if (error) {
                 Log::Warning("[Ad] Consent information could not be updated: {}", *error);
                 done(false);
                 return;
             }
             ConsentService::Default().LoadAndShowConsentFormIfRequired(
                 {this, [done](std::optional<std::string> failed) {
                      if (failed) Log::Warning("[Ad] The consent form failed: {}", *failed);
                      done(!failed);
                  }});
         }});
}

void AdmobController::Init() {
    // Checks again on each frame until requests are permitted. The timer cancels itself at that
    // point, so the network is initialized and the state handler subscribed just once per Init.
    waitForConsent_ = Timers::Every(this, NextFrame(), NextFrame(), [this] {
        if (!ConsentService::Default().CanRequestAds()) return;
        waitForConsent_.Cancel();
        Network().Initialize({this, &AdmobController::LoadAppOpen});
        Network().appStateChanged.Subscribe(this, &AdmobController::OnAppStateChanged);
    });
}

void AdmobController::OnAppStateChanged(AppState state) {
    if (state != AppState::Foreground) return;
    if (const Ref<AdManager> manager = AdManager::Instance()) manager->ShowAppOpen();
}

bool AdmobController::IsAppOpenLoaded() {
    // An ad that is held also has to be showable and within its lifetime, which OnAppOpenLoaded
    // counts from the moment the load finished.
    return appOpenAd && appOpenAd->CanShowAd() && Calendar::Now() < appOpenExpireTime;
}

void AdmobController::LoadAppOpen() {
    // When mediation serves app-open ads, FinishInit passes the mask 6. It lacks bit 8, so no ad
    // is loaded here.
    if (!Includes(activeAdType_, static_cast<int>(AdType::AppOpen))) return;
    // An ad still held is destroyed before the next is requested, so this class owns one at most.
    if (appOpenAd) {
        appOpenAd->Destroy();
        appOpenAd.reset();
    }
    Network().LoadAppOpen(appOpenId(), {this, &AdmobController::OnAppOpenLoaded});
}

void AdmobController::OnAppOpenLoaded(AdNetworkService::Loaded loaded) {
    if (!loaded.ad || loaded.error) {
        Log::Info("[Ad] The app-open ad failed to load: {}", loaded.error.value_or("no ad"));
        Raise(&AdManager::OnFailedToLoad, AdType::AppOpen);
        const float delay = appOpenIncrementalDelayedTimer.GetApplovinValueAndIncrease();
        Timers::After(this, RealSeconds(delay), [this] { LoadAppOpen(); });
        return;
    }
    // A successful load puts the retry counter back to 1, so earlier failures no longer weigh on
    // the next delay.
    appOpenIncrementalDelayedTimer.Incremental = 1;
    appOpenAd = std::move(loaded.ad);
    appOpenExpireTime = Calendar::Now() + kAppOpenLifetime;
    AdNetworkService::AppOpenAd& ad = *appOpenAd;
    ad.paid.Subscribe(this, [](long long micros) {
        // The amount arrives in millionths: 2500000 becomes 2.5.
        const float revenue = static_cast<float>(micros) / static_cast<float>(kMicrosPerUnit);
        Analytics::Instance()->SendAOARevenue(static_cast<double>(revenue));
    });
    ad.fullScreenContentOpened.Subscribe(this, [] { Raise(&AdManager::OnShowed, AdType::AppOpen); });
    ad.fullScreenContentClosed.Subscribe(this, [this] {
        // The close is raised before the reload, so the front end has lowered its guard and its
        // listeners have run before this ad is replaced.
        Raise(&AdManager::OnClosed, AdType::AppOpen);
        LoadAppOpen();
    });
    ad.fullScreenContentFailed.Subscribe(this, [this](std::string error) {
        Log::Info("[Ad] The app-open ad failed to show: {}", error);
        Raise(&AdManager::OnShowFailed, AdType::AppOpen);
        // The next load starts at once; the retry delay is for loads that fail, not for shows.
        LoadAppOpen();
    });
    Raise(&AdManager::OnLoaded, AdType::AppOpen);
}

void AdmobController::ShowAppOpen() {
    if (IsAppOpenLoaded()) appOpenAd->Show();
}

void AdmobController::HideBanner() {
    if (bannerView) {
        bannerView->Destroy();
        bannerView.reset();
    }
}

bool AdmobController::ShowBanner() {
    // Banner is 6, that is bits 2 and 4. Both masks that FinishInit can pass, 6 and 14, contain
    // them.
    if (!Includes(activeAdType_, static_cast<int>(AdType::Banner))) return false;
    HideBanner();
    bannerView = Network().CreateBottomBanner(bannerId());
    bannerView->loaded.Subscribe(this, [] {});
    bannerView->loadFailed.Subscribe(this, [this](std::string) {
        const float delay = bannerIncrementalDelayedTimer.GetApplovinValueAndIncrease();
        Timers::After(this, RealSeconds(delay), [this] {
            // The banner may have been hidden during the delay, and LoadBanner uses the view
            // without a test of its own.
            if (bannerView) LoadBanner();
        });
    });
    LoadBanner();
    return true;
}

// Needs a live bannerView: ShowBanner creates one just before the call, and the retry tests for
// it.
void AdmobController::LoadBanner() {
    bannerView->Load({{"collapsible", "bottom"}});
    bannerView->Show();
}

// The front end sends interstitial and rewarded calls to its mediation pointer alone, so a throw
// from these overrides marks a call that went to the wrong back end.
bool AdmobController::IsInterstitialLoaded() {
    NotServed();
}
void AdmobController::LoadInterstitial() {
    NotServed();
}
void AdmobController::ShowInterstitial(const std::string&) {
    NotServed();
}
bool AdmobController::IsRewardedAdLoaded() {
    NotServed();
}
void AdmobController::LoadRewardedAd() {
    NotServed();
}
void AdmobController::ShowRewardedAd(const std::string&) {
    NotServed();
}
void AdmobController::SetInterBackup() {
    NotServed();
}
bool AdmobController::IsInterBackup() {
    NotServed();
}

}  // namespace Vorlen
