#pragma once

namespace Vorlen {

/// What `AdManager::ShowAdsReward` managed. Callers show "No Internet!" for `NoInternet` and "No Video!" for
/// `NoVideoNoInterstitialReward`.
enum class RewardAdStatus {
    NoInternet = 0,
    ShowVideoReward = 1,
    ShowInterstitialReward = 2,
    NoVideoNoInterstitialReward = 3
};

}  // namespace Vorlen
