/*
 * Holds the run's one ad service, made on first request.
 */
#include "platform/ads/AdNetworkService.h"

#include "engine/base/RunStatic.h"
#include "platform/ads/LocalAdNetwork.h"

namespace {

RunStatic<std::unique_ptr<AdNetworkService>> service;

}  // namespace

AdNetworkService& AdNetworkService::Default() {
    if (!*service) *service = std::make_unique<LocalAdNetwork>();
    return **service;
}

// Destroys the previous service with its signal's listeners, so references from `Default` must not
// be kept across this call.
void AdNetworkService::Use(std::unique_ptr<AdNetworkService> replacement) {
    *service = std::move(replacement);
}

void AdNetworkService::ReportAppState(AppState state) {
    Default().appStateChanged.Raise(state);
}
