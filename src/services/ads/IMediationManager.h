#pragma once

#include <string>

#include "engine/base/Callback.h"
#include "services/ads/AdType.h"

namespace Vorlen {

/// Whether a mask of ad kinds holds all of those bits. `Banner` (6) is held only when bits 2 and 4 both are.
constexpr bool Includes(AdType mask, int bits) {
    return (static_cast<int>(mask) & bits) == bits;
}
constexpr AdType MaskOf(int bits) {
    return static_cast<AdType>(bits);
}

/// An ad back end as the ad front end drives it. Operations that a back end does not serve throw
/// `std::logic_error`; the front end routes around them.
class IMediationManager {
public:
    virtual ~IMediationManager() = default;

    /// Applies or asks for the user's consent; `done`, when given, hears whether it may be used.
    virtual void RequestConsent(Callback<bool> done) = 0;
    virtual AdType ActiveAdType() const = 0;
    virtual void SetActiveAdType(AdType mask) = 0;
    virtual void Init() = 0;
    virtual void Validate() = 0;
    virtual bool IsInterstitialLoaded() = 0;
    virtual void LoadInterstitial() = 0;
    virtual void ShowInterstitial(const std::string& placement) = 0;
    virtual bool IsRewardedAdLoaded() = 0;
    virtual void LoadRewardedAd() = 0;
    virtual void ShowRewardedAd(const std::string& placement) = 0;
    virtual void HideBanner() = 0;
    virtual bool ShowBanner() = 0;
    virtual bool IsAppOpenSupported() = 0;
    virtual bool IsAppOpenLoaded() = 0;
    virtual void LoadAppOpen() = 0;
    virtual void ShowAppOpen() = 0;
    /// The next interstitial is shown in place of a rewarded video.
    virtual void SetInterBackup() = 0;
    virtual bool IsInterBackup() = 0;
};

}  // namespace Vorlen
