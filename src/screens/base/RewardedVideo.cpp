/*
 * Passes a rewarded-video request to the ad manager and hands back its status; the telling variant
 * also puts two of the failures into words.
 */
#include "screens/base/RewardedVideo.h"

#include "services/ads/AdManager.h"
#include "services/connectivity/PopupDialogCanvas.h"

namespace RewardedVideo {

Vorlen::RewardAdStatus Show(Callback<> onRewarded, std::string placement) {
    const Ref<Vorlen::AdManager> ads = Vorlen::AdManager::Instance();
    // A missing manager counts as no video, so ShowTellingFailure says "No Video!" for it too.
    if (!ads) return Vorlen::RewardAdStatus::NoVideoNoInterstitialReward;
    return ads->ShowAdsReward(std::move(onRewarded), std::move(placement), true);
}

Vorlen::RewardAdStatus ShowTellingFailure(Callback<> onRewarded, std::string placement) {
    const Vorlen::RewardAdStatus status = Show(std::move(onRewarded), std::move(placement));
    const char* message = status == Vorlen::RewardAdStatus::NoVideoNoInterstitialReward ? "No Video!"
                          : status == Vorlen::RewardAdStatus::NoInternet                ? "No Internet!"
                                                                                        : nullptr;
    // Any other status leaves the message null and the box closed; the caller still gets the
    // status back.
    if (message) {
        if (const Ref<Vorlen::UI::PopupDialogCanvas> box = Vorlen::UI::PopupDialogCanvas::Instance())
            box->Show(message);
    }
    return status;
}

}  // namespace RewardedVideo
