#pragma once

#include "engine/base/Ref.h"
#include "services/analytics/IAnalytics.h"

namespace Vorlen {

/// The door to the analytics service.
class Analytics {
public:
    /// The registered service. With none, makes a kept scene object "AnalyticsDefault" that becomes it.
    static Ref<IAnalytics> Instance();
    static void SetInstance(Ref<IAnalytics> service);
};

}  // namespace Vorlen
