#pragma once

#include <functional>

#include "engine/base/Ref.h"

namespace Vorlen::AnalyticMilestone {

/// Runs `process` at once when remote data has arrived in this run, and otherwise once, when it arrives. A count
/// handed over is the count taken now, not the one stored by then.
void WhenDataAvailable(Owner owner, std::function<void()> process);

}  // namespace Vorlen::AnalyticMilestone
