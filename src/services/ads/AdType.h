#pragma once

#include <string_view>

namespace Vorlen {

/// What kind of ad an ad event is about.
enum class AdType { None = 0, Interstitial = 1, InterstitialReward = 2, VideoReward = 4, Banner = 6, AppOpen = 8 };

/// "Interstitial", "VideoReward": the name that analytics records.
constexpr std::string_view AdTypeName(AdType type) {
    switch (type) {
        case AdType::None: return "None";
        case AdType::Interstitial: return "Interstitial";
        case AdType::InterstitialReward: return "InterstitialReward";
        case AdType::VideoReward: return "VideoReward";
        case AdType::Banner: return "Banner";
        case AdType::AppOpen: return "AppOpen";
    }
    return "None";
}

}  // namespace Vorlen
