/*
 * Puts one front end before two ad back ends and ties each interstitial or rewarded call to signal
 * handlers that last until its ad ends. Init asks for consent, and FinishInit then stores the
 * answer and starts the back ends. A show call tests the guard, registers its handlers and raises
 * the guard; later events from a back end pay the reward, record the ad and lower the guard. The
 * times saved when ads open drive the capping. OnCreated has to run before Init, because it sets
 * up the instance and the lasting handlers.
 */
#include "services/ads/AdManager.h"

#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/base/RunStatic.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "services/ads/AdDataHandler.h"
#include "services/ads/AdmobController.h"
#include "services/ads/VorlenConnector.h"
#include "services/analytics/Analytics.h"
#include "services/remoteconfig/RemoteConfig.h"

namespace Vorlen {

namespace {

RunStatic<Ref<AdManager>> instance;

float GameTime() {
    return static_cast<float>(Time::Now());
}

}  // namespace

/// The handlers of one rewarded call. Whichever way the call ends, by a close or by a failed show, all of them go,
/// so that no later ad pays this call's reward or is recorded under its placement.
struct AdManager::RewardCall {
    Subscription reward{};
    Subscription backupClose{};
    Subscription close{};
    Subscription showFailed{};
    bool paid = false;
};

Ref<AdManager> AdManager::Instance() {
    return *instance;
}

AdManager::AdManager() = default;
AdManager::~AdManager() = default;

void AdManager::OnCreated() {
    // A second front end, as when its scene is loaded again, destroys its object and subscribes
    // nothing.
    if (*instance && instance->Get() != this) {
        Object().Destroy();
        return;
    }
    *instance = this;
    isInstance_ = true;
    Scenes::KeepAcrossLoads(Object().Root());
    // Both times start at 0, so with caps of 35 s no interstitial shows in the first 35 s of game
    // time. Minus infinity makes the elapsed time infinite, and the first one is then free of the
    // caps.
    if (!shouldCappingTimeOnStart) LastInterstitialTime = LastRewardTime = kMinusInfinity;

    // These run ahead of every later listener, so the guard is down before anyone else hears of a close.
    OnShowed.Subscribe(this, &AdManager::OnAdOpen);
    OnClosed.Subscribe(this, &AdManager::OnAdClosed);
    OnShowed.Subscribe(this, &AdManager::SaveLastAdTime);

    RemoteConfig& remote = RemoteConfig::Instance();
    if (remote.IsDataAvailable()) {
        ReadCapping();
    } else {
        // The handler needs its own subscription in order to remove itself, but that value exists
        // only once Subscribe has returned. The shared box is captured empty and filled by the
        // assignment.
        auto subscription = std::make_shared<Subscription>();
        *subscription = remote.DataAvailabled.Subscribe(this, [this, subscription] {
            RemoteConfig::Instance().DataAvailabled.Unsubscribe(*subscription);
            ReadCapping();
        });
    }
}

void AdManager::ReadCapping() {
    RemoteConfig& remote = RemoteConfig::Instance();
    interstitialCappingTime = remote.GetFloatConfig("remote_interstitial_capping", interstitialCappingTime);
    rewardCappingTime = remote.GetFloatConfig("remote_reward_capping", rewardCappingTime);
}

void AdManager::Init() {
    admobMediation = std::make_unique<AdmobController>(*this);
    // A bare pointer to a component of the scene, whereas admobMediation is owned here. When none
    // is found it stays null, and the methods below test for that.
    mediation = Object().GetInChildren<IMediationManager>(Search::IncludeInactive).Get();
    if (!mediation) Log::Error("[Ad] No mediation back end on the ad front end's object or below it");
    // Consent goes through this back end even when shouldInitializeAdmob is false. Neither back
    // end is started until the answer comes.
    admobMediation->RequestConsent({this, &AdManager::FinishInit});
}

void AdManager::FinishInit(bool consent) {
    AdDataHandler::SetGDPRConsent(consent);
    const bool mediationServesAppOpen = mediation && mediation->IsAppOpenSupported();
    if (shouldInitializeAdmob) {
        // App-open ads, bit 8, are given to one back end only. When mediation serves them the
        // masks are 6 here and 15 there; otherwise they are 14 here and 7 there.
        admobMediation->SetActiveAdType(MaskOf(mediationServesAppOpen ? 6 : 14));
        admobMediation->Init();
    }
    if (mediation) {
        mediation->RequestConsent(nullptr);
        mediation->SetActiveAdType(MaskOf(mediationServesAppOpen ? 15 : 7));
        mediation->Init();
    }
    ShowBanner();
    OnInitialized.Raise();
}

bool AdManager::IsShowing() {
    // Without this a close that is never reported would block ads for good. A guard set at 100 s
    // still holds at 160 s, as the test is strictly greater, and falls at the first read after
    // that.
    if (GameTime() - lastTimeShowingIsTrue > kShowingGuardSeconds) isShowing = false;
    return isShowing;
}

void AdManager::SetIsShowing(bool showing) {
    isShowing = showing;
    if (showing) lastTimeShowingIsTrue = GameTime();
}

void AdManager::SetGuard() {
    SetIsShowing(true);
}

bool AdManager::ShowInterstitial(std::string placement, Callback<> onShowed, Callback<> onClosed,
                                 Callback<> /*onGetReward*/, Callback<> onShowFailed) {
    // With another ad up the call is turned away silently: none of the callbacks runs and no event
    // is raised, unlike in the refusals further down.
    if (!GuardOpen()) return false;
    const float now = GameTime();
    bool refused = false;
    if (!mediation || !mediation->IsInterstitialLoaded()) {
        Analytics::Instance()->LogEvent("[Pirrot] Monetize_no_interstitial");
        // The load asked for here is for a later call; this one is refused all the same.
        if (mediation) mediation->LoadInterstitial();
        refused = true;
    } else if (now - LastInterstitialTime < interstitialCappingTime || now - LastRewardTime < rewardCappingTime) {
        // Either cap is enough to refuse. With both at 35 s, an interstitial opened at 80 s and a
        // video at 100 s, a call at 120 s passes the first test with 40 s and fails the second
        // with 20 s.
        refused = true;
    }
    if (refused) {
        // A refusal reports a failure and also a close, so a caller that continues from onClosed
        // is not left waiting. This call has no handlers registered yet, so the events raised here
        // do not run its callbacks a second time.
        onShowFailed();
        onClosed();
        OnShowFailed.Raise(AdType::Interstitial);
        OnClosed.Raise(AdType::Interstitial);
        return false;
    }

    // The call's handlers go together when it ends, by a close or a failed show.
    struct Call {
        Subscription showed{}, closed{}, showFailed{};
    };
    // Shared between the handlers, because each has to reach subscriptions that are assigned only
    // after it was made.
    auto call = std::make_shared<Call>();
    auto end = [this, call] {
        OnShowed.Unsubscribe(call->showed);
        OnClosed.Unsubscribe(call->closed);
        OnShowFailed.Unsubscribe(call->showFailed);
    };
    if (onShowed) {
        call->showed = OnShowed.Subscribe(this, [this, call, onShowed](AdType) {
            OnShowed.Unsubscribe(call->showed);
            onShowed();
        });
    }
    call->closed = OnClosed.Subscribe(this, [end, placement, onClosed](AdType) {
        // The handlers go before the callback runs, so an ad started from onClosed is not heard by
        // this finished call.
        end();
        Analytics::Instance()->LogShowAd(placement, AdType::Interstitial);
        onClosed();
    });
    call->showFailed = OnShowFailed.Subscribe(this, [this, end, onShowFailed](AdType) {
        end();
        // A close lowers the guard through the lasting OnAdClosed handler. No such handler listens
        // for failed shows, so the call does it here.
        isShowing = false;
        onShowFailed();
    });

    const Ref<IFakePreloaderAd> overlay = VorlenConnector::FakePreloaderAd();
    if (Includes(fakePreloadAdType, 1) && fakePreloadTime > 0 && overlay) {
        overlay->OpenFor(fakePreloadTime, {this, [this, placement] { ShowInterstitialNow(placement); }});
    } else {
        ShowInterstitialNow(placement);
    }
    // Raised even while the overlay may still be up, so that another ad call cannot get in before
    // this ad shows.
    SetGuard();
    return true;
}

void AdManager::ShowInterstitialNow(const std::string& placement) {
    if (mediation) mediation->ShowInterstitial(placement);
}

bool AdManager::IsRewardReady() {
    bool loaded = mediation && mediation->IsRewardedAdLoaded();
    // A missing video is asked for even while the guard is up, since the guard is tested only
    // afterwards.
    if (!loaded && mediation) mediation->LoadRewardedAd();
    if (!GuardOpen()) return false;
    return loaded;
}

RewardAdStatus AdManager::ShowAdsReward(Callback<> onRewarded, std::string placement, bool isAutoLog) {
    if (!GuardOpen()) return RewardAdStatus::NoVideoNoInterstitialReward;
    if (IsRewardReady()) {
        mediation->ShowRewardedAd(placement);
        WatchRewardCall(std::move(onRewarded), placement, false);
        SetGuard();
        return RewardAdStatus::ShowVideoReward;
    }
    if (isAutoLog) Analytics::Instance()->LogEvent("Monetize_no_reward");
    // The stand-in interstitial is not capped: the user asked for it.
    if (mediation && mediation->IsInterstitialLoaded()) {
        mediation->SetInterBackup();
        mediation->ShowInterstitial(placement);
        WatchRewardCall(std::move(onRewarded), placement, true);
        SetGuard();
        return RewardAdStatus::ShowInterstitialReward;
    }
    // Without isAutoLog the caller learns that nothing was available from the return value alone;
    // with it OnShowFailed is raised as well.
    if (!isAutoLog) return RewardAdStatus::NoVideoNoInterstitialReward;
    Analytics::Instance()->LogEvent("Monetize_no_interstitial");
    Analytics::Instance()->LogEvent("Monetize_no_reward_no_interstitial");
    OnShowFailed.Raise(AdType::VideoReward);
    return RewardAdStatus::NoVideoNoInterstitialReward;
}

void AdManager::WatchRewardCall(Callback<> onRewarded, const std::string& placement, bool backup) {
    auto call = std::make_shared<RewardCall>();
    auto end = [this, call] {
        OnGetReward.Unsubscribe(call->reward);
        OnClosed.Unsubscribe(call->backupClose);
        OnClosed.Unsubscribe(call->close);
        OnShowFailed.Unsubscribe(call->showFailed);
    };
    auto reward = [this, call, onRewarded, placement] {
        OnGetReward.Unsubscribe(call->reward);
        // The first run finds false and leaves true behind; a repeat finds true and returns, so
        // one call cannot pay twice.
        if (std::exchange(call->paid, true)) return;
        Analytics::Instance()->LogShowAd(placement, AdType::VideoReward);
        onRewarded();
    };
    if (backup) {
        // Subscribed ahead of the general close handler below, which removes every handler of the
        // call. In the other order the payment would be unhooked before it ran.
        call->backupClose = OnClosed.Subscribe(this, [this, call, reward](AdType) {
            OnClosed.Unsubscribe(call->backupClose);
            reward();
        });
    } else {
        call->reward = OnGetReward.Subscribe(this, reward);
    }
    // For a video the reward event has to come before the close, because this handler also removes
    // the one that pays. A video closed without a reward ends here unpaid.
    call->close = OnClosed.Subscribe(this, [this, end](AdType) {
        isShowing = false;
        end();
    });
    call->showFailed = OnShowFailed.Subscribe(this, [this, end](AdType) {
        isShowing = false;
        end();
    });
}

bool AdManager::ShowBanner() {
    // The collapsible banner is taken down first so that the two do not stand together;
    // ShowCollapsibleBanner makes the swap the other way.
    if (shouldInitializeAdmob && admobMediation) admobMediation->HideBanner();
    return mediation && mediation->ShowBanner();
}

bool AdManager::HideBanner() {
    if (admobMediation) admobMediation->HideBanner();
    if (mediation) mediation->HideBanner();
    return true;
}

float AdManager::GetCappedTime() const {
    const float now = GameTime();
    // The longer wait decides. With both caps at 35 s, an interstitial 20 s ago and a video 5 s
    // ago, the result is max(15, 30) = 30. A last time of minus infinity gives minus infinity,
    // which means no wait.
    return std::max(interstitialCappingTime - (now - LastInterstitialTime), rewardCappingTime - (now - LastRewardTime));
}

void AdManager::ShowAppOpen() {
    if (!GuardOpen()) return;
    // The same test that divided the masks in FinishInit, so the request reaches the back end that
    // was given app-open ads.
    if (mediation && mediation->IsAppOpenSupported()) {
        mediation->ShowAppOpen();
    } else if (admobMediation) {
        admobMediation->ShowAppOpen();
    }
}

void AdManager::ShowCollapsibleBanner() {
    if (!shouldInitializeAdmob) {
        throw std::invalid_argument(
            "[Ad] shouldInitializeAdmob is set to false, and because admob is used to show collapsible banner, "
            "collapsible banner is not able to show!");
    }
    if (admobMediation) admobMediation->ShowBanner();
    if (mediation) mediation->HideBanner();
}

bool AdManager::HasCollapsible() const {
    const Vec2 screen = Input::ScreenSize();
    // Only a portrait screen passes: 1080 by 1920 does, while 1920 by 1080 and a square screen do
    // not.
    return shouldInitializeAdmob && screen.y > screen.x;
}

void AdManager::Validate() {
    if (mediation) mediation->Validate();
}

void AdManager::SaveLastAdTime(AdType type) {
    // InterstitialReward counts towards the interstitial cap. Banner and app-open events move
    // neither time.
    if (type == AdType::Interstitial || type == AdType::InterstitialReward) {
        LastInterstitialTime = GameTime();
    } else if (type == AdType::VideoReward) {
        LastRewardTime = GameTime();
    }
}

void AdManager::OnAdOpen(AdType) {}

void AdManager::OnAdClosed(AdType) {
    isShowing = false;
}

}  // namespace Vorlen
