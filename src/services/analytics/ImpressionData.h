#pragma once

#include <string>

namespace Vorlen {

/// One paid ad impression, as the ad back ends report it.
struct ImpressionData {
    std::string Country;
    std::string AdUnit;
    std::string Placement;
    /// US dollars.
    double Revenue = 0;
    /// Carries the mediation service's instance name.
    std::string AdFormat;
    std::string EcpmPayload;
    std::string AdNetwork;
    std::string AdPlatform;
};

}  // namespace Vorlen
