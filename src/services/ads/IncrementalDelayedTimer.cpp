/*
 * Computes reload delays from a step counter that grows with each delay handed out.
 */
#include "services/ads/IncrementalDelayedTimer.h"

#include <algorithm>
#include <cmath>

namespace Vorlen {

float IncrementalDelayedTimer::ApplovinRecommendedValue() const {
    // With the default cap of 6, steps 0, 3 and 9 give 1, 8 and 64.
    return std::pow(2.0f, std::min(InitialValue, static_cast<float>(Incremental)));
}

float IncrementalDelayedTimer::GetValueAndIncrease() {
    const float value = Value();
    ++Incremental;
    return value;
}

float IncrementalDelayedTimer::GetApplovinValueAndIncrease() {
    const float value = ApplovinRecommendedValue();
    ++Incremental;
    return value;
}

}  // namespace Vorlen
