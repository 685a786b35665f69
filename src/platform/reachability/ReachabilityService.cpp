/*
 * Holds the run's one reachability service: Default() builds the local one when the slot is empty,
 * and Use() puts another in its place.
 */
#include "platform/reachability/ReachabilityService.h"

#include "engine/base/RunStatic.h"
#include "platform/reachability/LocalReachability.h"

namespace {

RunStatic<std::unique_ptr<ReachabilityService>> service;

}  // namespace

ReachabilityService& ReachabilityService::Default() {
    if (!*service) *service = std::make_unique<LocalReachability>();
    return **service;
}

void ReachabilityService::Use(std::unique_ptr<ReachabilityService> replacement) {
    *service = std::move(replacement);
}
