#pragma once

#include "services/ads/RewardAdStatus.h"

class Profile;

/// What the reward screens share: the wallet they pay into, and the message box for a video that cannot play.
namespace RewardNotices {

/// The game manager's wallet, or one of the run's own while none stands (both write the same store).
Profile& Wallet();
/// "No Internet!" for status 0, "No Video!" for 3; nothing for a video or its stand-in.
void ShowFailure(Vorlen::RewardAdStatus status);
void ShowMessage(const char* message);

}  // namespace RewardNotices
