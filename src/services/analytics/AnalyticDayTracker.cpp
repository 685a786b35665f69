/*
 * Counts days of play at start-up and logs a login milestone once. The stored last day decides
 * whether today is new, and the threshold check may run later, when remote data arrives.
 */
#include "services/analytics/AnalyticDayTracker.h"

#include "services/analytics/AnalyticMilestone.h"
#include "services/analytics/Analytics.h"
#include "services/analytics/AnalyticsDataHandler.h"
#include "services/remoteconfig/RemoteConfig.h"

namespace Vorlen {

void AnalyticDayTracker::OnStarted() {
    if (AnalyticsDataHandler::DayCount() < 0) {
        SetEnabled(false);
        return;
    }
    const std::optional<Moment> last = AnalyticsDataHandler::LastPlayedDay();
    // A stored day that is no date stops the count for this run, and is left for a later one.
    if (!last) return;
    const Moment today = Calendar::Now().StartOfDay();
    // Any difference adds one, however large: last played on day 100 and started on day 103, the
    // count rises by 1, not 3. A second start on the same day adds nothing.
    if (last->DayNumber() != today.DayNumber()) {
        const int count = AnalyticsDataHandler::DayCount() + 1;
        AnalyticsDataHandler::SetDayCount(count);
        AnalyticMilestone::WhenDataAvailable(this, [this, count] { Process(count); });
    }
    AnalyticsDataHandler::SetLastPlayedDay(today);
}

void AnalyticDayTracker::Process(int count) {
    if (AnalyticsDataHandler::DayCount() < 0) return;
    const int threshold = RemoteConfig::Instance().GetIntConfig("remote_day_n_login", 3);
    if (threshold < 0 || count < threshold) return;
    // Logs the threshold, not the count, which may already be higher.
    Analytics::Instance()->LogDayLoginCompleted(threshold);
    AnalyticsDataHandler::SetDayCount(kDone);
}

}  // namespace Vorlen
