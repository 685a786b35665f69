#include "engine/math/Curve.h"
#include "engine/tween/CatmullRom.h"
#include "engine/tween/Ease.h"
#include "support/EngineTest.h"

namespace {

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
    EXPECT_GT(path.Length(), 12);
}

}  // namespace
