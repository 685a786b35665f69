/*
 * Bridges the mediation service to the ad front end. Activation hooks the start and impression
 * callbacks; Init then sets the options, hooks the ad callbacks and starts the service, whose
 * completion callback requests the first ads. From there callbacks are passed on as AdManager
 * signals, and a failed load or a closed interstitial prompts a new request. Two pieces of state
 * steer this: the mask in activeAdType_, which LoadInterstitial, LoadRewardedAd and ShowBanner
 * check, and _isInterBackup, which makes the close of one interstitial pay out a reward.
 */
#include "services/ads/IronSourceController.h"

#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/storage/Setting.h"
#include "services/ads/AdDataHandler.h"
#include "services/ads/AdManager.h"
#include "services/analytics/Analytics.h"

using Vorlen::AdManager;
using Vorlen::AdType;
using Vorlen::Includes;

namespace {

const TextSetting kAppKey("ads_mediation_app_key", "1d5c3b7e9", "the ad-mediation account's application key");

MediationService& Service() {
    return MediationService::Default();
}

/// The front end's events; none when there is no front end, and the callback is then dropped.
template <class... Args>
void Raise(Signal<Args...> AdManager::*event, Args... args) {
    // The manager is looked up afresh for each event and held by the local reference while the
    // signal runs, so no callback keeps a pointer to it.
    if (const Ref<AdManager> manager = AdManager::Instance()) ((*manager).*event).Raise(args...);
}

}  // namespace

const std::string& IronSourceController::AppKey() {
    return kAppKey.Get();
}

void IronSourceController::OnActivated() {
    // The exchange returns the old flag, so the first activation goes on and later ones stop here.
    // Activation has to come before Init, or the completion callback could fire with nobody
    // listening and the first ads would not be requested.
    if (std::exchange(subscribed_, true)) return;
    Service().initializationCompleted.Subscribe(this, &IronSourceController::OnInitializationCompleted);
    Service().impressionSucceeded.Subscribe(this, &IronSourceController::OnImpression);
}

void IronSourceController::OnAppPause(bool paused) {
    Log::Info("Mediation: the app is paused: {}", paused);
    Service().SetAppPaused(paused);
}

// Applies a stored answer and does not ask the user. A stored yes or no is passed to the service
// and reported as it is; with no answer the service's setting is left alone and `done` hears
// false, so the caller cannot tell a refusal from a question not yet answered.
void IronSourceController::RequestConsent(Callback<bool> done) {
    const std::optional<bool> consent = Vorlen::AdDataHandler::GDPRConsent();
    if (consent) Service().SetConsent(*consent);
    done(consent.value_or(false));
}

void IronSourceController::Init() {
    Service().SetNetworkStateTracking(true);
    Service().SetClientSideCallbacks(true);
    // Subscribed before the service starts, so that a callback raised early in the start is not
    // lost.
    SubscribeAdCallbacks();
    Service().Init(AppKey(), {"rewardedVideo", "interstitial", "banner"});
}

void IronSourceController::OnInitializationCompleted() {
    Log::Info("I got SdkInitializationCompletedEvent");
    // The banner is requested whatever the mask holds. The other two check it, so their bits must
    // be set before the service completes its start; a kind missing then is skipped here and needs
    // a later load call.
    LoadBottomBanner();
    LoadInterstitial();
    LoadRewardedAd();
}

void IronSourceController::LoadBottomBanner() {
    Service().LoadBottomBanner();
}

void IronSourceController::SubscribeAdCallbacks() {
    MediationService& service = Service();
    using Error = MediationService::Error;

    service.bannerLoaded.Subscribe(this, [] {
        Log::Info("I got BannerAdLoadedEvent");
        Raise(&AdManager::OnLoaded, AdType::Banner);
    });
    service.bannerLoadFailed.Subscribe(this, [this](Error error) {
        Log::Info("I got BannerAdLoadFailedEvent, code: {}, description : {}", error.code, error.description);
        // The new request goes out before listeners hear of the failure.
        LoadBottomBanner();
        Raise(&AdManager::OnFailedToLoad, AdType::Banner);
    });
    service.bannerClicked.Subscribe(this, [] { Log::Info("I got BannerAdClickedEvent"); });
    service.bannerScreenPresented.Subscribe(this, [] { Log::Info("I got BannerAdScreenPresentedEvent"); });
    service.bannerScreenDismissed.Subscribe(this, [] { Log::Info("I got BannerAdScreenDismissedEvent"); });
    service.bannerLeftApplication.Subscribe(this, [] { Log::Info("I got BannerAdLeftApplicationEvent"); });

    service.rewardedOpened.Subscribe(this, [] {
        Log::Info("I got RewardedVideoAdOpenedEvent");
        Raise(&AdManager::OnShowed, AdType::VideoReward);
    });
    service.rewardedClosed.Subscribe(this, [] {
        Log::Info("I got RewardedVideoAdClosedEvent");
        Raise(&AdManager::OnClosed, AdType::VideoReward);
    });
    // Retries without telling the front end; its OnFailedToLoad for rewarded videos is raised by
    // the unavailable callback below. The retry obeys the mask, so clearing bit 4 ends it.
    service.rewardedLoadFailed.Subscribe(this, [this](Error error) {
        Log::Info("I got RewardedVideoAdLoadFailedEvent, code: {}, description : {}", error.code, error.description);
        LoadRewardedAd();
    });
    service.rewardedAvailable.Subscribe(this, [] {
        Log::Info("I got RewardedVideoOnAdAvailable");
        Raise(&AdManager::OnLoaded, AdType::VideoReward);
    });
    service.rewardedUnavailable.Subscribe(this, [this] {
        Log::Info("I got RewardedVideoOnAdUnavailable");
        LoadRewardedAd();
        Raise(&AdManager::OnFailedToLoad, AdType::VideoReward);
    });
    service.rewardedRewarded.Subscribe(this, [](MediationService::Reward reward) {
        Log::Info("I got RewardedVideoAdRewardedEvent, amount = {} name = {}", reward.amount, reward.name);
        // The reward hangs on this callback and not on the close, which raises OnClosed alone.
        // Amount and name go to the log; listeners get no values.
        if (const Ref<AdManager> manager = AdManager::Instance()) manager->OnGetReward.Raise();
    });
    service.rewardedShowFailed.Subscribe(this, [](Error error) {
        Log::Info("I got RewardedVideoAdShowFailedEvent, code :  {}, description : {}", error.code, error.description);
        // The showing state is cleared before the event goes out, so a listener that reacts by
        // showing another ad does not meet the old state.
        if (const Ref<AdManager> manager = AdManager::Instance()) manager->SetIsShowing(false);
        Raise(&AdManager::OnShowFailed, AdType::VideoReward);
    });
    service.rewardedClicked.Subscribe(
        this, [](std::string name) { Log::Info("I got RewardedVideoAdClickedEvent, name = {}", name); });

    service.interstitialReady.Subscribe(this, [] {
        Log::Info("I got InterstitialAdReadyEvent");
        Raise(&AdManager::OnLoaded, AdType::Interstitial);
    });
    service.interstitialLoadFailed.Subscribe(this, [](Error error) {
        Log::Info("I got InterstitialAdLoadFailedEvent, code: {}, description : {}", error.code, error.description);
        Service().LoadInterstitial();
        Raise(&AdManager::OnFailedToLoad, AdType::Interstitial);
    });
    // Logged and nothing more: the front end hears of a shown interstitial from the opened
    // callback, and raising OnShowed here as well would report it twice.
    service.interstitialShowSucceeded.Subscribe(this, [] { Log::Info("I got InterstitialAdShowSucceededEvent"); });
    service.interstitialShowFailed.Subscribe(this, [this](Error error) {
        Log::Info("I got InterstitialAdShowFailedEvent, code :  {}, description : {}", error.code, error.description);
        // A stand-in that never showed must not turn the next interstitial into a reward.
        _isInterBackup = false;
        if (const Ref<AdManager> manager = AdManager::Instance()) manager->SetIsShowing(false);
        Raise(&AdManager::OnShowFailed, AdType::Interstitial);
    });
    service.interstitialClicked.Subscribe(this, [] { Log::Info("I got InterstitialAdClickedEvent"); });
    service.interstitialOpened.Subscribe(this, [] {
        Log::Info("I got InterstitialAdOpenedEvent");
        Raise(&AdManager::OnShowed, AdType::Interstitial);
    });
    service.interstitialClosed.Subscribe(this, [this] {
        Log::Info("I got InterstitialAdClosedEvent");
        Raise(&AdManager::OnClosed, AdType::Interstitial);
        if (std::exchange(_isInterBackup, false)) {
            if (const Ref<AdManager> manager = AdManager::Instance()) manager->OnGetReward.Raise();
        }
        // Comes last, so the next interstitial is requested after the listeners of the closed one
        // have run.
        LoadInterstitial();
    });
}

void IronSourceController::Validate() {
    Service().ValidateIntegration();
    Service().LaunchTestSuite();
}

bool IronSourceController::IsInterstitialLoaded() {
    return Service().IsInterstitialReady();
}

void IronSourceController::LoadInterstitial() {
    if (Includes(activeAdType_, 1)) Service().LoadInterstitial();
}

void IronSourceController::ShowInterstitial(const std::string& placement) {
    Service().ShowInterstitial(placement);
}

bool IronSourceController::IsRewardedAdLoaded() {
    return Service().IsRewardedVideoAvailable();
}

void IronSourceController::LoadRewardedAd() {
    // Bit 4 is also part of Banner (6), so a mask of 6 passes this test too: 6 & 4 is 4.
    if (Includes(activeAdType_, 4)) Service().LoadRewardedVideo();
}

void IronSourceController::ShowRewardedAd(const std::string& placement) {
    Service().ShowRewardedVideo(placement);
}

void IronSourceController::HideBanner() {
    Service().HideBanner();
}

bool IronSourceController::ShowBanner() {
    // Both banner bits are needed. A mask of 5 gives 5 & 6 = 4, which is not 6, so the result is
    // false and the service is not touched.
    if (!Includes(activeAdType_, static_cast<int>(AdType::Banner))) return false;
    // Set ahead of the load so that the requested banner is already an adaptive one.
    Service().SetBannerAdaptive(true);
    Service().LoadBottomBanner();
    Service().DisplayBanner();
    return true;
}

// Goes with IsAppOpenSupported returning false: callers must ask that first, since this and the
// next two methods throw.
bool IronSourceController::IsAppOpenLoaded() {
    throw std::logic_error("IronSourceController does not serve app-open ads");
}

void IronSourceController::LoadAppOpen() {
    throw std::logic_error("IronSourceController does not serve app-open ads");
}

void IronSourceController::ShowAppOpen() {
    throw std::logic_error("IronSourceController does not serve app-open ads");
}

void IronSourceController::OnImpression(const MediationService::Impression& impression) {
    Log::Info("I got ImpressionSuccessEvent ToString(): {}", impression.text);
    Log::Info("I got ImpressionSuccessEvent allData: {}", impression.allData);
    // An impression without a network name or a revenue is logged and dropped; the revenue is
    // dereferenced below and must be present. A revenue of zero counts as present and is sent.
    if (impression.adNetwork.empty() || !impression.revenue) return;
    Vorlen::ImpressionData data;
    data.Country = impression.country;
    data.AdUnit = impression.adUnit;
    data.Placement = impression.placement;
    data.Revenue = *impression.revenue;
    data.AdFormat = impression.instanceName;
    data.EcpmPayload = impression.encryptedCpm;
    data.AdNetwork = impression.adNetwork;
    data.AdPlatform = "iron_source";
    // Instance makes a default service when none is registered, so the result is used without a
    // check.
    Vorlen::Analytics::Instance()->SendRevenueEvent(data);
}
