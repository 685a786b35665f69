#pragma once

#include "platform/ads/MediationService.h"

/// Mediation over the local cards of `AdScreen`. One interstitial and one rewarded video can be held at a time;
/// loads answer on a later frame, or after `AdScreen::kNoFillAfter` when nothing fills. A shown video is used up.
/// Impressions name the local network and carry revenue 0.
class LocalMediation final : public MediationService, public Tracked {
public:
    static constexpr const char* kNetwork = "tiptoe_local";

    void SetNetworkStateTracking(bool) override {}
    void SetClientSideCallbacks(bool) override {}
    void Init(const std::string& appKey, const std::vector<std::string>& adUnits) override;
    void SetConsent(bool consent) override;
    void ValidateIntegration() override;
    void LaunchTestSuite() override;
    void SetAppPaused(bool) override {}

    bool IsInterstitialReady() override { return interstitial_.held; }
    void LoadInterstitial() override;
    void ShowInterstitial(const std::string& placement) override;

    bool IsRewardedVideoAvailable() override { return rewarded_.held; }
    void LoadRewardedVideo() override;
    void ShowRewardedVideo(const std::string& placement) override;

    void SetBannerAdaptive(bool) override {}
    void LoadBottomBanner() override;
    void DisplayBanner() override;
    void HideBanner() override;

    bool Consent() const { return consent_; }

private:
    struct Slot {
        bool held = false;
        bool loading = false;
    };

    /// Loads into the slot; `loaded` or `failed` runs when the load answers.
    void Load(Slot& slot, std::function<void()> loaded, std::function<void()> failed);
    void ReportImpression(const std::string& adUnit, const std::string& placement);

    Slot interstitial_, rewarded_, banner_;
    bool bannerDisplayed_ = false;
    bool consent_ = false;
    int impressions_ = 0;
};
