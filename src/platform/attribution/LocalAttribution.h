#pragma once

#include "platform/EventsFile.h"
#include "platform/attribution/AttributionService.h"

/// Attribution that stays on the machine, in the events file:
/// `{"kind": "revenue", "source": "...", "revenue": 0.0012, "currency": "USD", "network": "...", ...}` for ad
/// revenue and `{"kind": "attribution", "name": "Interstitial"}` for events.
class LocalAttribution final : public AttributionService {
public:
    /// The store's key for the installation's id.
    static constexpr std::string_view kDeviceIdKey = "attribution_device_id";

    explicit LocalAttribution(EventsFile& file) : file_(file) {}

    void TrackAdRevenue(const AdRevenueEntry& entry) override;
    void TrackEvent(std::string_view eventToken) override;
    std::string DeviceId() override;

private:
    EventsFile& file_;
};
