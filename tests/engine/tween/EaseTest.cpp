/*
 * Checks the easing functions, the keyed curves and the spline path as plain calculations, with no
 * scene object or clock. Eases are pinned at both ends and at a few known points. Curves are
 * sampled between neighbouring keys and their slopes measured by small differences, and the path
 * is sampled by share of its length. The tests share no state.
 */
#include "engine/math/Curve.h"

#include <algorithm>
#include <vector>

#include "engine/tween/CatmullRom.h"
#include "engine/tween/Ease.h"
#include "support/EngineTest.h"

namespace {

// Walks the enum by number, so it relies on the values running without gaps from 0 to InOutFlash;
// an ease added after that one would go unchecked. The two near checks catch a jump right beside
// an end, which exact values at 0 and 1 would let through.
TEST(EaseTest, EveryEaseStartsAtZeroAndEndsAtOne) {
    for (int i = 0; i <= static_cast<int>(Ease::InOutFlash); ++i) {
        const auto ease = static_cast<Ease>(i);
        EXPECT_EQ(Eases::Evaluate(ease, 0), 0) << i;
        EXPECT_EQ(Eases::Evaluate(ease, 1), 1) << i;
        EXPECT_NEAR(Eases::Evaluate(ease, 1 - 1e-4f), 1, 0.02f) << i;
        EXPECT_NEAR(Eases::Evaluate(ease, 1e-4f), 0, 0.02f) << i;
    }
}

TEST(EaseTest, FamiliesHaveTheirShapes) {
    EXPECT_FLOAT_EQ(Eases::Evaluate(Ease::Linear, 0.3f), 0.3f);
    EXPECT_FLOAT_EQ(Eases::Evaluate(Ease::InQuad, 0.5f), 0.25f);
    EXPECT_FLOAT_EQ(Eases::Evaluate(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(Eases::Evaluate(Ease::InOutCubic, 0.5f), 0.5f);
    // The first half is the in ease at half size: 2 * 0.25 * 0.25 = 0.125.
    EXPECT_FLOAT_EQ(Eases::Evaluate(Ease::InOutQuad, 0.25f), 0.125f);
    EXPECT_LT(Eases::Evaluate(Ease::InBack, 0.2f), 0);
    EXPECT_GT(Eases::Evaluate(Ease::OutBack, 0.8f), 1);
    EXPECT_GT(Eases::Evaluate(Ease::OutElastic, 0.1f), 1);
    EXPECT_NEAR(Eases::Evaluate(Ease::OutBounce, 1 / 2.75f), 1, 1e-5f);
    // Three blinks: up, back down, up again.
    EXPECT_NEAR(Eases::Evaluate(Ease::Flash, 1 / 3.0f), 1, 1e-5f);
    EXPECT_NEAR(Eases::Evaluate(Ease::Flash, 2 / 3.0f), 0, 1e-5f);
    EXPECT_GT(Eases::Evaluate(Ease::OutFlash, 2 / 3.0f), 0.2f);
}

// A curve keeps its keys' slopes from when it was made: every copy of it, and every point of it, must stand where
// its keys put it, passing through them and never beyond them.
TEST(EaseTest, CurvesPassThroughTheirKeysWithoutOvershootingInEveryCopy) {
    const std::vector<Curve> curves = {
        {{0, 0}, {1, 1}},
        {{0, 1}, {0.3f, 0.2f}, {1, 0}},
        {{0, 0}, {0.2f, 1}, {0.5f, -0.5f}, {0.7f, 0.8f}, {1, 0.8f}},
        {{0, 0}, {0.4f, 0}, {0.4f, 1}, {1, 1}},
        {{0, 0}, {0.8f, 0}, {1, 1}},
        {{0, 0}, {0.5f, 0.2f}, {1, 1}},
        {{0, 1}, {0.25f, 0.9f}, {0.5f, 0.3f}, {1, 0}},
    };
    // Starts with other keys and slopes, so anything that assignment left behind would show in the
    // comparisons below.
    Curve reused{{0, 5}, {0.5f, -5}, {0.6f, 3}, {0.9f, 0}, {1, 2}};
    for (size_t c = 0; c < curves.size(); ++c) {
        const Curve& curve = curves[c];
        const Curve copy = curve;
        reused = curve;
        const std::vector<Curve::Key>& keys = curve.Keys();
        for (size_t k = 0; k + 1 < keys.size(); ++k) {
            // Two keys at one time make a step, where the later key's value holds: the fourth
            // curve gives 1 at 0.4, which is checked when k reaches the later key.
            if (keys[k].time < keys[k + 1].time) {
                EXPECT_EQ(curve.Evaluate(keys[k].time), keys[k].value) << c;
            }
            const float low = std::min(keys[k].value, keys[k + 1].value);
            const float high = std::max(keys[k].value, keys[k + 1].value);
            for (int i = 1; i < 50; ++i) {
                const float t = keys[k].time + (keys[k + 1].time - keys[k].time) * static_cast<float>(i) / 50;
                const float value = curve.Evaluate(t);
                EXPECT_GE(value, low - 1e-6f) << c << " at " << t;
                EXPECT_LE(value, high + 1e-6f) << c << " at " << t;
                // Compared bit for bit, since a tolerance would hide a copy whose slopes came out
                // slightly different.
                EXPECT_TRUE(SameBits(copy.Evaluate(t), value) && SameBits(reused.Evaluate(t), value))
                    << c << " at " << t;
            }
        }
        EXPECT_EQ(curve.Evaluate(1), keys.back().value) << c;
        // Leaving and reaching each key alike: at the mean of the chords on either side, none where they turn.
        const auto chord = [&](size_t k) {
            return (keys[k + 1].value - keys[k].value) / (keys[k + 1].time - keys[k].time);
        };
        for (size_t k = 1; k + 1 < keys.size(); ++k) {
            // Beside a step one chord would divide by a time difference of 0, so there is no slope
            // to compare with.
            if (!(keys[k - 1].time < keys[k].time && keys[k].time < keys[k + 1].time)) continue;
            const float before = chord(k - 1);
            const float after = chord(k);
            // The harmonic mean of the two chords. In the sixth curve they are 0.4 and 1.6, so the
            // slope is 2 * 0.64 / 2 = 0.64. Chords of opposite sign, or a flat one, give 0.
            const float slope = before * after > 0 ? 2 * before * after / (before + after) : 0;
            constexpr float h = 1e-4f;
            const float t = keys[k].time;
            EXPECT_NEAR((curve.Evaluate(t) - curve.Evaluate(t - h)) / h, slope, 0.02f) << c << " reaching key " << k;
            EXPECT_NEAR((curve.Evaluate(t + h) - curve.Evaluate(t)) / h, slope, 0.02f) << c << " leaving key " << k;
        }
    }
}

TEST(EaseTest, PathPassesThroughItsPointsAtAnEvenSpeed) {
    const Vec3 points[] = {{0, 0, 0}, {4, 0, 0}, {4, 0, 4}, {0, 2, 4}};
    CatmullRom path;
    path.Build(points, 10);
    EXPECT_TRUE(IsNear(path.At(0), points[0]));
    EXPECT_TRUE(IsNear(path.At(1), points[3]));
    for (const Vec3& point : points) {
        float nearest = kInfinity;
        for (int i = 0; i <= 1000; ++i) nearest = std::min(nearest, glm::distance(path.At(i / 1000.0f), point));
        EXPECT_LT(nearest, 0.02f);
    }
    // Equal shares of the way are about equal lengths.
    const float step = glm::distance(path.At(0.5f), path.At(0.51f));
    EXPECT_NEAR(glm::distance(path.At(0.1f), path.At(0.11f)), step, step * 0.1f);
    // The straight lines between the points add up to 4 + 4 + 4.47 = 12.47, and no curve through
    // them in order can be shorter.
    EXPECT_GT(path.Length(), 12);
}

}  // namespace
