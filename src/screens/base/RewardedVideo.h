#pragma once

#include <string>

#include "engine/base/Callback.h"
#include "services/ads/RewardAdStatus.h"

/// Asks for a rewarded video, logging on, and tells the user in the message box when none can be had.
namespace RewardedVideo {

Vorlen::RewardAdStatus ShowTellingFailure(Callback<> onRewarded, std::string placement);
/// Without a word to the user.
Vorlen::RewardAdStatus Show(Callback<> onRewarded, std::string placement);

}  // namespace RewardedVideo
