/*
 * Turns ad-revenue entries and named events into lines appended to the events file, and keeps a
 * random installation id in the key-value store.
 */
#include "platform/attribution/LocalAttribution.h"

#include <fmt/core.h>

#include <random>

#include "engine/storage/KeyValueStore.h"

void LocalAttribution::TrackAdRevenue(const AdRevenueEntry& entry) {
    file_.Append(EventsFile::Line("revenue", {{"source", entry.source},
                                              {"revenue", entry.revenue},
                                              {"currency", entry.currency},
                                              {"network", entry.network},
                                              {"adUnit", entry.adUnit},
                                              {"placement", entry.placement}}));
}

void LocalAttribution::TrackEvent(std::string_view eventToken) {
    file_.Append(EventsFile::Line("attribution", {{"name", std::string(eventToken)}}));
}

// The first call makes the id and stores it; later calls read it back. An empty stored value
// counts as no id.
std::string LocalAttribution::DeviceId() {
    KeyValueStore& store = KeyValueStore::Current();
    std::string id = store.GetString(kDeviceIdKey, "");
    if (id.empty()) {
        // Not from the run's generator: an id says nothing of the game, and must not shift its draws.
        std::random_device device;
        // Each draw is padded to eight hex digits, so 255 becomes 000000ff and the length stays
        // even.
        id = fmt::format("{:08x}{:08x}{:08x}{:08x}", device(), device(), device(), device());
        store.SetString(kDeviceIdKey, id);
    }
    return id;
}
