#pragma once

#include <memory>
#include <optional>

#include "engine/base/Ref.h"
#include "engine/time/Calendar.h"
#include "engine/tween/Timers.h"
#include "platform/ads/AdNetworkService.h"
#include "services/ads/IMediationManager.h"
#include "services/ads/IncrementalDelayedTimer.h"

namespace Vorlen {

class AdManager;

/// The consent and app-open back end: runs the consent step that comes before every ad service, keeps an app-open
/// ad ready (at boot and on every return to the foreground), and shows the collapsible banner of the test panel.
/// It serves no interstitials or rewarded videos.
class AdmobController final : public IMediationManager, public Tracked {
public:
    /// Seconds a loaded app-open ad stays fit to show.
    static constexpr int64_t kAppOpenLifetime = 4 * 3600;

    /// Timed steps run on the front end's object and end with it.
    explicit AdmobController(AdManager& frontEnd) : frontEnd_(&frontEnd) {}

    void RequestConsent(Callback<bool> done) override;
    AdType ActiveAdType() const override { return activeAdType_; }
    void SetActiveAdType(AdType mask) override { activeAdType_ = mask; }
    void Init() override;
    void Validate() override {}
    bool IsInterstitialLoaded() override;
    void LoadInterstitial() override;
    void ShowInterstitial(const std::string& placement) override;
    bool IsRewardedAdLoaded() override;
    void LoadRewardedAd() override;
    void ShowRewardedAd(const std::string& placement) override;
    void HideBanner() override;
    bool ShowBanner() override;
    bool IsAppOpenSupported() override { return true; }
    bool IsAppOpenLoaded() override;
    void LoadAppOpen() override;
    void ShowAppOpen() override;
    void SetInterBackup() override;
    bool IsInterBackup() override;

    void OnAppStateChanged(AppState state);

    /// The ad units, from the settings.
    static const std::string& appOpenId();
    static const std::string& bannerId();

    IncrementalDelayedTimer bannerIncrementalDelayedTimer;
    IncrementalDelayedTimer appOpenIncrementalDelayedTimer;
    std::shared_ptr<AdNetworkService::BannerView> bannerView;
    std::shared_ptr<AdNetworkService::AppOpenAd> appOpenAd;
    Moment appOpenExpireTime;

private:
    void OnAppOpenLoaded(AdNetworkService::Loaded loaded);
    void LoadBanner();

    Ref<AdManager> frontEnd_;
    AdType activeAdType_ = AdType::None;
    Timer waitForConsent_;
};

}  // namespace Vorlen
