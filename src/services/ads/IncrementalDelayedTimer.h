#pragma once

namespace Vorlen {

/// A back-off counter for reload delays.
class IncrementalDelayedTimer {
public:
    /// Steps taken.
    int Incremental = 0;
    /// The base value, and the cap of the doubling exponent.
    float InitialValue = 6;

    float Value() const { return InitialValue * static_cast<float>(Incremental); }
    /// Seconds: 1, 2, 4, ... doubling with each step, up to 2 to the power `InitialValue`.
    float ApplovinRecommendedValue() const;
    float GetValueAndIncrease();
    float GetApplovinValueAndIncrease();
    /// Back to one step taken, so the next delay is the second in the series.
    void Reset() { Incremental = 1; }
};

}  // namespace Vorlen
