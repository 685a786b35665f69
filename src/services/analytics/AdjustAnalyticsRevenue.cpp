/*
 * Reports ad revenue to two services. An impression goes to analytics as an event with its full
 * description and to attribution as a shorter revenue entry, while app-open revenue and named
 * events go to attribution alone.
 */
#include "services/analytics/AdjustAnalyticsRevenue.h"

#include "platform/analytics/AnalyticsService.h"
#include "platform/attribution/AttributionService.h"

namespace Vorlen {
namespace {

// A fixed label: no amount is converted, so callers must pass revenue already in this currency.
constexpr std::string_view kCurrency = "USD";
constexpr std::string_view kAppOpenNetwork = "appopenads";

}  // namespace

std::string AdjustAnalyticsRevenue::UserId() const {
    return AttributionService::Default().DeviceId();
}

void AdjustAnalyticsRevenue::SendRevenueEvent(const ImpressionData& data) {
    AnalyticsService::Default().LogEvent(adImpression, {{"ad_platform", data.AdPlatform},
                                                        {"ad_source", data.AdNetwork},
                                                        {"ad_unit_name", data.AdUnit},
                                                        {"currency", std::string(kCurrency)},
                                                        {"value", data.Revenue},
                                                        {"placement", data.Placement},
                                                        {"country_code", data.Country},
                                                        {"ad_format", data.AdFormat}});
    // These values are positional: source, revenue, currency, network, ad unit, placement.
    // Country, format and platform go to the analytics event alone.
    AttributionService::Default().TrackAdRevenue(
        {adRevenue, data.Revenue, std::string(kCurrency), data.AdNetwork, data.AdUnit, data.Placement});
}

// The caller gives just an amount, so the network name is a constant and the ad unit and placement
// keep their defaults.
void AdjustAnalyticsRevenue::SendAOARevenue(double revenue) {
    AttributionService::Default().TrackAdRevenue({.source = adRevenue,
                                                  .revenue = revenue,
                                                  .currency = std::string(kCurrency),
                                                  .network = std::string(kAppOpenNetwork)});
}

void AdjustAnalyticsRevenue::SendEvent(std::string_view eventObject, const std::map<std::string, std::string>&) {
    AttributionService::Default().TrackEvent(eventObject);
}

}  // namespace Vorlen
