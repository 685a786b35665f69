#include <gmock/gmock.h>

#include "engine/animation/SkeletonAnimation2D.h"
#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

namespace {

class SkeletonAnimation2DTest : public EngineTest {
protected:
    /// A marker: a body bone and an arrow bone on it, with a sprite on each.
    static std::shared_ptr<Skeleton2D> Marker() {
        auto figure = std::make_shared<Skeleton2D>();
        figure->bones = {{.name = "body", .position = {10, 0}}, {.name = "arrow", .parent = 0, .position = {0, 2}}};
        figure->slots = {{.name = "ring", .bone = 0, .sprite = "ring"}, {.name = "tip", .bone = 1, .sprite = "arrow"}};
        Skeleton2D::Animation appear{.name = "appear", .length = 1};
        appear.bones.push_back({.bone = 0, .rotations = {{0, 0}, {1, 90}}});
        appear.slots.push_back({.slot = 1,
                                .sprites = {{0, "arrow"}, {0.5f, "arrow-lit"}},
                                .colors = {{0, kWhite.WithAlpha(0)}, {1, kWhite}}});
        Skeleton2D::Animation blink{.name = "blink", .length = 0.5f};
        blink.slots.push_back({.slot = 0, .sprites = {{0, ""}}});
        figure->animations = {appear, blink};
        return figure;
    }

    static Vec2 Origin(const SkeletonAnimation2D::PosedSlot& slot) { return slot.transform * glm::vec3(0, 0, 1); }
};

TEST_F(SkeletonAnimation2DTest, PosesTheFigureEachStep) {
    SkeletonAnimation2D& player = SceneObject::Create("Indicator").Add<SkeletonAnimation2D>();
    player.skeleton = Marker();
    EXPECT_FALSE(player.HasState());
    player.Initialise();
    player.SetTimeScale(1);
    player.SetAnimation(0, "appear", false);

    Run(0.5);
    const auto& posed = player.Posed();
    ASSERT_EQ(posed.size(), 2u);
    // Half way the body has turned 45 degrees and carries the arrow round with it.
    EXPECT_NEAR(glm::distance(Origin(posed[1]), Vec2(10 - std::sqrt(2.0f), std::sqrt(2.0f))), 0, 1e-3f);
    EXPECT_NEAR(posed[1].color.a, 0.5f, 1e-3f);
    EXPECT_EQ(posed[1].sprite, "arrow-lit");
    EXPECT_EQ(posed[0].sprite, "ring");

    // Not looping: it holds its end, and a later track overrides what it keys.
    Run(1);
    EXPECT_TRUE(player.IsComplete(0));
    EXPECT_NEAR(glm::distance(Origin(posed[1]), Vec2(8, 0)), 0, 1e-3f);
    player.SetAnimation(1, "blink", true);
    Step();
    EXPECT_EQ(player.Posed()[0].sprite, "");
    EXPECT_FALSE(player.IsComplete(1));

    // Replaying restarts it; time scale slows it.
    player.ClearTrack(1);
    player.SetAnimation(0, "appear", false);
    player.SetTimeScale(0.5f);
    Run(1);
    EXPECT_FALSE(player.IsComplete(0));
    EXPECT_NEAR(player.TrackTime(0), 0.5f, 1e-3f);
    EXPECT_EQ(player.Current(0), "appear");

    player.SetAnimation(0, "vanish", false);
    EXPECT_EQ(Log::CountRecent("no 2D animation \"vanish\""), 1);
    EXPECT_TRUE(player.IsComplete(0));
}

}  // namespace
