/*
 * Keeps a three-way consent answer in one stored integer: 1 for true, 0 for false and -1 for none.
 */
#include "services/ads/AdDataHandler.h"

#include "engine/storage/KeyValueStore.h"

namespace Vorlen {

namespace {

constexpr int kNoAnswer = -1;

}  // namespace

std::optional<bool> AdDataHandler::GDPRConsent() {
    const int stored = KeyValueStore::Current().GetInt(kConsentKey, kNoAnswer);
    // An absent key also reads as -1 and so counts as none.
    if (stored < 0) return std::nullopt;
    return stored != 0;
}

void AdDataHandler::SetGDPRConsent(std::optional<bool> consent) {
    KeyValueStore::Current().SetInt(kConsentKey, consent ? (*consent ? 1 : 0) : kNoAnswer);
}

}  // namespace Vorlen
