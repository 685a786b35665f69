#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "engine/base/Callback.h"
#include "engine/base/Signal.h"
#include "engine/scene/Component.h"
#include "services/ads/AdType.h"
#include "services/ads/IMediationManager.h"
#include "services/ads/RewardAdStatus.h"

namespace Vorlen {

/// The whole game's one door to advertising. It asks for consent before anything else, shows one full-screen ad
/// at a time, caps interstitials against the last interstitial and the last rewarded video, falls back to an
/// interstitial when no rewarded video is ready, and records every ad that completes. Lives on a kept object of
/// the boot scene, with the mediation back end on it or a child.
class AdManager : public Component {
public:
    static constexpr float kMinusInfinity = -std::numeric_limits<float>::infinity();
    /// Game seconds after which a showing guard that no close has cleared gives way.
    static constexpr float kShowingGuardSeconds = 60;

    /// Game seconds between the opening of the last interstitial and a new one; remote "remote_interstitial_capping".
    float interstitialCappingTime = 35;
    /// Game seconds between the opening of the last rewarded video and a new interstitial; remote
    /// "remote_reward_capping".
    float rewardCappingTime = 35;
    /// Keeps interstitials back for the first capping interval of the run.
    bool shouldCappingTimeOnStart = true;
    /// The kinds that get the loading overlay first.
    AdType fakePreloadAdType = AdType::Interstitial;
    float fakePreloadTime = 0.3f;
    /// Whether the consent and app-open back end is started and used.
    bool shouldInitializeAdmob = true;

    Signal<> OnInitialized;
    Signal<AdType> OnLoaded, OnFailedToLoad, OnShowed, OnShowFailed, OnClosed;
    /// A rewarded video paid out, or an interstitial shown in its place closed.
    Signal<> OnGetReward;

    /// The first front end made in the run.
    static Ref<AdManager> Instance();

    AdManager();
    ~AdManager() override;

    void OnCreated() override;

    /// Once, from the boot scene, before any ad is asked for.
    void Init();
    /// `onRewarded` runs once, when the reward is earned. `isAutoLog` records the no-fill events.
    RewardAdStatus ShowAdsReward(Callback<> onRewarded, std::string placement, bool isAutoLog = true);
    /// True when an interstitial is being shown. `onGetReward` is accepted and not used.
    bool ShowInterstitial(std::string placement, Callback<> onShowed = nullptr, Callback<> onClosed = nullptr,
                          Callback<> onGetReward = nullptr, Callback<> onShowFailed = nullptr);
    bool ShowBanner();
    bool HideBanner();
    /// Seconds until capping lets an interstitial show; zero or less when it would.
    float GetCappedTime() const;

    void ShowAppOpen();
    /// The test panel's banner in place of the mediation banner. Throws `std::invalid_argument` when the consent
    /// and app-open back end is not used.
    void ShowCollapsibleBanner();
    bool HasCollapsible() const;
    void Validate();
    bool IsRewardReady();

    /// Reading clears a guard set more than a minute of game time ago.
    bool IsShowing();
    void SetIsShowing(bool showing);

    void SaveLastAdTime(AdType type);
    void OnAdOpen(AdType type);
    void OnAdClosed(AdType type);

    float LastInterstitialTime = 0;
    float LastRewardTime = 0;
    float lastTimeShowingIsTrue = 0;
    bool isShowing = false;
    IMediationManager* mediation = nullptr;
    std::unique_ptr<IMediationManager> admobMediation;

private:
    struct RewardCall;

    void ReadCapping();
    void FinishInit(bool consent);
    /// The guard is open when no full-screen ad of ours is up.
    bool GuardOpen() { return !IsShowing(); }
    void SetGuard();
    void ShowInterstitialNow(const std::string& placement);
    /// Registers the handlers of one rewarded call; `backup` when an interstitial stands in for the video.
    void WatchRewardCall(Callback<> onRewarded, const std::string& placement, bool backup);

    bool isInstance_ = false;
};

}  // namespace Vorlen
