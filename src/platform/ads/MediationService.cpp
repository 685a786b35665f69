/*
 * Holds the run's mediation service: Default builds the local one when none is set, and Use
 * destroys the one it replaces, ending references to it.
 */
#include "platform/ads/MediationService.h"

#include "engine/base/RunStatic.h"
#include "platform/ads/LocalMediation.h"

namespace {

RunStatic<std::unique_ptr<MediationService>> service;

}  // namespace

MediationService& MediationService::Default() {
    if (!*service) *service = std::make_unique<LocalMediation>();
    return **service;
}

void MediationService::Use(std::unique_ptr<MediationService> replacement) {
    *service = std::move(replacement);
}
