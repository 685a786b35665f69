#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "services/analytics/IAnalyticsRevenue.h"

namespace Vorlen {

/// The revenue plug-in, on the first child of the analytics object: each impression becomes an analytics event and
/// an ad-revenue entry at the attribution service, and each completed ad's name an attribution event.
class AdjustAnalyticsRevenue : public Component, public IAnalyticsRevenue {
public:
    /// The analytics event of an impression.
    std::string adImpression = "ad_impression_tarvik_ironsource";
    /// The source of the attribution service's ad-revenue entries.
    std::string adRevenue = "ad_impression_tarvik_ironsource";

    /// The attribution service's id of this installation.
    std::string UserId() const;

    /// The attribution service is started before revenue comes; nothing to do here.
    void Init() override {}
    void SendRevenueEvent(const ImpressionData& data) override;
    void SendAOARevenue(double revenue) override;
    /// An attribution event named `eventObject`; the values are not sent.
    void SendEvent(std::string_view eventObject, const std::map<std::string, std::string>& eventValues) override;
};

}  // namespace Vorlen
