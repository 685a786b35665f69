/*
 * Sums foreground time in the store and logs one event when the sum reaches a remote threshold. A
 * pause saves the stretch since the last mark and passes the new total to Process; a resume only
 * moves the mark. After the event a negative marker replaces the total and ends the counting.
 */
#include "services/analytics/AnalyticsSessionTimeTracker.h"

#include "engine/time/Time.h"
#include "services/analytics/AnalyticMilestone.h"
#include "services/analytics/Analytics.h"
#include "services/analytics/AnalyticsDataHandler.h"
#include "services/remoteconfig/RemoteConfig.h"

namespace Vorlen {
void AnalyticsSessionTimeTracker::OnCreated() {
    if (AnalyticsDataHandler::SessionTime() < 0) {
        SetEnabled(false);
        return;
    }
    lastSavedTime = static_cast<float>(Time::RealNow());
}

void AnalyticsSessionTimeTracker::OnAppPause(bool paused) {
    const auto now = static_cast<float>(Time::RealNow());
    if (!paused) {
        // Leaves out the time away: a pause at 100 s, a resume at 160 and a pause at 190 add 30
        // for the last stretch.
        lastSavedTime = now;
        return;
    }
    const float elapsed = now - lastSavedTime;
    // Moved at once, so a second pause without a resume does not add the same stretch twice.
    lastSavedTime = now;
    const float sessionTime = AnalyticsDataHandler::SessionTime();
    if (sessionTime < 0) return;
    AnalyticsDataHandler::SetSessionTime(sessionTime + elapsed);
    AnalyticMilestone::WhenDataAvailable(this, [this, total = sessionTime + elapsed] { Process(total); });
}

void AnalyticsSessionTimeTracker::Process(float sessionTime) {
    if (AnalyticsDataHandler::SessionTime() < 0) return;
    const float threshold = RemoteConfig::Instance().GetFloatConfig("remote_session_time_reach_n_seconds", 720);
    // A negative threshold switches the milestone off.
    if (threshold < 0 || sessionTime < threshold) return;
    Analytics::Instance()->LogSessionTimeCompleted(threshold);
    AnalyticsDataHandler::SetSessionTime(kDone);
}

}  // namespace Vorlen
