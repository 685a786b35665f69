#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Signal.h"

/// An ad-mediation service: interstitials, rewarded videos and a bottom banner, each with its events, and a report of
/// every paid impression. Loads and shows answer through the events on a later frame. Main thread only.
class MediationService {
public:
    struct Error {
        int code = 0;
        std::string description;
    };
    struct Reward {
        int amount = 0;
        std::string name;
    };
    struct Impression {
        std::string auctionId;
        std::string adUnit;
        std::string country;
        std::string placement;
        std::string adNetwork;
        std::string instanceName;
        std::optional<double> revenue;
        std::string encryptedCpm;
        std::string allData;
        std::string text;
    };

    virtual ~MediationService() = default;

    virtual void SetNetworkStateTracking(bool track) = 0;
    virtual void SetClientSideCallbacks(bool on) = 0;
    /// Starts the service with its application key and ad units ("rewardedVideo", "interstitial", "banner").
    virtual void Init(const std::string& appKey, const std::vector<std::string>& adUnits) = 0;
    virtual void SetConsent(bool consent) = 0;
    virtual void ValidateIntegration() = 0;
    virtual void LaunchTestSuite() = 0;
    virtual void SetAppPaused(bool paused) = 0;

    virtual bool IsInterstitialReady() = 0;
    virtual void LoadInterstitial() = 0;
    virtual void ShowInterstitial(const std::string& placement) = 0;

    virtual bool IsRewardedVideoAvailable() = 0;
    virtual void LoadRewardedVideo() = 0;
    virtual void ShowRewardedVideo(const std::string& placement) = 0;

    /// The standard banner size, made adaptive to the screen's width when asked.
    virtual void SetBannerAdaptive(bool adaptive) = 0;
    virtual void LoadBottomBanner() = 0;
    virtual void DisplayBanner() = 0;
    virtual void HideBanner() = 0;

    Signal<> initializationCompleted;
    Signal<Impression> impressionSucceeded;

    Signal<> bannerLoaded;
    Signal<Error> bannerLoadFailed;
    Signal<> bannerClicked, bannerScreenPresented, bannerScreenDismissed, bannerLeftApplication;

    Signal<> rewardedOpened, rewardedClosed, rewardedAvailable, rewardedUnavailable;
    Signal<Error> rewardedLoadFailed, rewardedShowFailed;
    Signal<Reward> rewardedRewarded;
    Signal<std::string> rewardedClicked;

    Signal<> interstitialReady, interstitialShowSucceeded, interstitialClicked, interstitialOpened, interstitialClosed;
    Signal<Error> interstitialLoadFailed, interstitialShowFailed;

    /// The run's service, the local one unless another was given.
    static MediationService& Default();
    static void Use(std::unique_ptr<MediationService> service);
};
