/*
 * Holds the run's analytics back end: Default builds one over the run's events file when none is
 * set, and Use destroys the one it replaces.
 */
#include "platform/analytics/AnalyticsService.h"

#include "engine/base/RunStatic.h"
#include "platform/analytics/LocalAnalytics.h"

namespace {

RunStatic<std::unique_ptr<AnalyticsService>> service;

}  // namespace

AnalyticsService& AnalyticsService::Default() {
    if (!*service) *service = std::make_unique<LocalAnalytics>(EventsFile::ForRun());
    return **service;
}

void AnalyticsService::Use(std::unique_ptr<AnalyticsService> replacement) {
    *service = std::move(replacement);
}
