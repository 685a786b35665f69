/*
 * Holds the run's one consent service: Default() builds the local one when the slot is empty, and
 * Use() replaces it.
 */
#include "platform/consent/ConsentService.h"

#include "engine/base/RunStatic.h"
#include "platform/consent/LocalConsent.h"

namespace {

RunStatic<std::unique_ptr<ConsentService>> service;

}  // namespace

ConsentService& ConsentService::Default() {
    if (!*service) *service = std::make_unique<LocalConsent>();
    return **service;
}

void ConsentService::Use(std::unique_ptr<ConsentService> replacement) {
    *service = std::move(replacement);
}
