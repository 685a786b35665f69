#pragma once

#include "engine/scene/Component.h"
#include "platform/ads/MediationService.h"
#include "services/ads/IMediationManager.h"

/// The ad-mediation back end: interstitials, rewarded videos and the bottom banner. It turns every callback of the
/// mediation service into an event of the ad front end, and every paid impression into an ad-revenue record. Sits on
/// the front end's object or a child of it.
class IronSourceController : public Component, public Vorlen::IMediationManager {
public:
    void OnActivated() override;
    void OnAppPause(bool paused) override;

    void RequestConsent(Callback<bool> done) override;
    Vorlen::AdType ActiveAdType() const override { return activeAdType_; }
    void SetActiveAdType(Vorlen::AdType mask) override { activeAdType_ = mask; }
    void Init() override;
    void Validate() override;
    bool IsInterstitialLoaded() override;
    void LoadInterstitial() override;
    void ShowInterstitial(const std::string& placement) override;
    bool IsRewardedAdLoaded() override;
    void LoadRewardedAd() override;
    void ShowRewardedAd(const std::string& placement) override;
    void HideBanner() override;
    bool ShowBanner() override;
    bool IsAppOpenSupported() override { return false; }
    bool IsAppOpenLoaded() override;
    void LoadAppOpen() override;
    void ShowAppOpen() override;
    void SetInterBackup() override { _isInterBackup = true; }
    bool IsInterBackup() override { return _isInterBackup; }

    /// The application key of the mediation account, from the settings.
    static const std::string& AppKey();

private:
    void SubscribeAdCallbacks();
    void OnInitializationCompleted();
    void OnImpression(const MediationService::Impression& impression);
    void LoadBottomBanner();

    Vorlen::AdType activeAdType_ = Vorlen::AdType::None;
    bool _isInterBackup = false;
    /// The start and impression callbacks are subscribed once, however often the component is enabled.
    bool subscribed_ = false;
};
