/*
 * Counts completed levels in the store and logs a single milestone event once a remote threshold
 * is reached. A negative stored count marks the milestone as done, and the flag in memory spares
 * later calls the store.
 */
#include "services/analytics/AnalyticsLevelTracker.h"

#include "engine/base/RunStatic.h"
#include "services/analytics/AnalyticMilestone.h"
#include "services/analytics/Analytics.h"
#include "services/analytics/AnalyticsDataHandler.h"
#include "services/remoteconfig/RemoteConfig.h"

namespace Vorlen {
namespace {

RunStatic<bool> levelRecorded;

}  // namespace

bool AnalyticsLevelTracker::IsRecorded() {
    return *levelRecorded;
}

void AnalyticsLevelTracker::TrackNewLevel() {
    if (*levelRecorded) return;
    const int stored = AnalyticsDataHandler::LevelCount();
    if (stored < 0) {
        *levelRecorded = true;
        return;
    }
    const int count = stored + 1;
    // Stored before the threshold is looked at, so the level counts even if the callback does not
    // run.
    AnalyticsDataHandler::SetLevelCount(count);
    AnalyticMilestone::WhenDataAvailable(&RemoteConfig::Instance(), [count] {
        // Several callbacks may be waiting; the first to log leaves the marker, and the rest stop
        // here.
        if (AnalyticsDataHandler::LevelCount() < 0) return;
        const int threshold = RemoteConfig::Instance().GetIntConfig("remote_level_n_complete", 3);
        if (threshold < 0 || count < threshold) return;
        // Reports the threshold, not the count: 4 levels against a threshold of 3 log
        // "level_3_complete".
        Analytics::Instance()->LogLevelCompleted(threshold);
        AnalyticsDataHandler::SetLevelCount(kDone);
        *levelRecorded = true;
    });
}

}  // namespace Vorlen
