/*
 * Holds the run's one attribution back end: Default() builds the local one when the slot is empty,
 * and Use() swaps in another.
 */
#include "platform/attribution/AttributionService.h"

#include "engine/base/RunStatic.h"
#include "platform/attribution/LocalAttribution.h"

namespace {

RunStatic<std::unique_ptr<AttributionService>> service;

}  // namespace

AttributionService& AttributionService::Default() {
    if (!*service) *service = std::make_unique<LocalAttribution>(EventsFile::ForRun());
    return **service;
}

void AttributionService::Use(std::unique_ptr<AttributionService> replacement) {
    *service = std::move(replacement);
}
