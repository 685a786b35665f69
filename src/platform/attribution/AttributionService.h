#pragma once

#include <memory>
#include <string>
#include <string_view>

/// One paid ad impression, as the attribution service records it.
struct AdRevenueEntry {
    /// Names where the revenue comes from.
    std::string source;
    double revenue = 0;
    std::string currency;
    std::string network;
    std::string adUnit;
    std::string placement;
};

/// The attribution back end: ad-revenue entries and named events. Main thread only.
class AttributionService {
public:
    virtual ~AttributionService() = default;

    virtual void TrackAdRevenue(const AdRevenueEntry& entry) = 0;
    virtual void TrackEvent(std::string_view eventToken) = 0;
    /// This installation's id, the same in every run.
    virtual std::string DeviceId() = 0;

    /// The run's back end, the local one unless another was given.
    static AttributionService& Default();
    static void Use(std::unique_ptr<AttributionService> service);
};
