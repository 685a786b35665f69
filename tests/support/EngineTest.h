/*
 * Owns one engine per test, seeded and started at a fixed calendar moment, moves it on in whole
 * frames, and counts faults whenever it is torn down.
 */
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "engine/Engine.h"
#include "engine/base/Faults.h"
#include "engine/math/Math.h"
#include "engine/time/Calendar.h"

/// A run with nothing in it, stepped at 60 frames a second. Any fault fails the test.
class EngineTest : public testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60;

    EngineTest() { Restart(); }

    ~EngineTest() override {
        // Destroyed before the count, so that faults raised during teardown fail the test too.
        engine_.reset();
        EXPECT_EQ(Faults::Count(), 0) << Faults::First();
    }

    /// Ends the run and begins another.
    void Restart(uint64_t seed = 1) {
        if (engine_) {
            engine_.reset();
            EXPECT_EQ(Faults::Count(), 0) << Faults::First();
        }
        engine_.emplace(seed);
        Calendar::Set(*Moment::Parse("2027-01-04 10:00:00"));
    }

    void Step(int frames = 1) {
        while (frames-- > 0) engine_->Step(kFrame);
    }

    // Rounds to whole frames, so 0.5 s is 30 steps and a quotient just under 30 loses none.
    void Run(double seconds) { Step(static_cast<int>(std::lround(seconds / kFrame))); }

    std::optional<Engine> engine_;
};

// The tolerance bounds the straight-line distance, not each axis; a NaN coordinate fails.
inline testing::AssertionResult IsNear(Vec3 actual, Vec3 expected, float tolerance = 1e-3f) {
    if (glm::distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not near ("
                                       << expected.x << ", " << expected.y << ", " << expected.z << ")";
}
