/*
 * Turns ad closes into a one-time milestone. Each matching close raises the stored count at once,
 * and the comparison with the remote threshold waits until remote data is there. A stored count of
 * -1 marks the milestone as logged and ends the counting.
 */
#include "services/analytics/AnalyticAdTracker.h"

#include "services/analytics/AnalyticMilestone.h"
#include "services/analytics/Analytics.h"
#include "services/analytics/AnalyticsDataHandler.h"
#include "services/remoteconfig/RemoteConfig.h"

namespace Vorlen {

void AnalyticAdTracker::OnStarted() {
    if (rule_.count() < 0 || !adClosed) return;
    adClosed->Subscribe(this, &AnalyticAdTracker::OnAdClosed);
}

void AnalyticAdTracker::OnAdClosed(AdType type) {
    if (type != rule_.kind) return;
    const int count = rule_.count();
    if (count < 0) return;
    rule_.setCount(count + 1);
    AnalyticMilestone::WhenDataAvailable(this, [this, counted = count + 1] { Process(counted); });
}

void AnalyticAdTracker::Process(int count) {
    // Several closes may be waiting when remote data arrives. With counts 5, 6 and 7 and a
    // threshold of 6, the first returns below, the second logs and stores -1, and the third stops
    // here.
    if (rule_.count() < 0) return;
    const int threshold = RemoteConfig::Instance().GetIntConfig(rule_.remoteKey, rule_.defaultThreshold);
    // A negative threshold switches the milestone off, though closes are still counted.
    if (threshold < 0 || count < threshold) return;
    rule_.log(threshold);
    rule_.setCount(kDone);
}

AnalyticRewardTracker::AnalyticRewardTracker()
    : AnalyticAdTracker({AdType::VideoReward, "remote_rv_reach_n_show", 6, &AnalyticsDataHandler::RewardCount,
                         &AnalyticsDataHandler::SetRewardCount,
                         [](int threshold) { Analytics::Instance()->LogRewardCompleted(threshold); }}) {}

AnalyticInterstitialTracker::AnalyticInterstitialTracker()
    : AnalyticAdTracker({AdType::Interstitial, "remote_inter_reach_n_show", 8, &AnalyticsDataHandler::InterstitialCount,
                         &AnalyticsDataHandler::SetInterstitialCount,
                         [](int threshold) { Analytics::Instance()->LogInterstitialCompleted(threshold); }}) {}

}  // namespace Vorlen
