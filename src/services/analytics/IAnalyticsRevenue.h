#pragma once

#include <map>
#include <string>
#include <string_view>

#include "services/analytics/ImpressionData.h"

namespace Vorlen {

/// Where ad revenue goes besides analytics.
class IAnalyticsRevenue {
public:
    virtual ~IAnalyticsRevenue() = default;

    virtual void Init() = 0;
    virtual void SendRevenueEvent(const ImpressionData& data) = 0;
    /// App-open ad revenue, in US dollars.
    virtual void SendAOARevenue(double revenue) = 0;
    virtual void SendEvent(std::string_view eventObject, const std::map<std::string, std::string>& eventValues) = 0;
};

}  // namespace Vorlen
