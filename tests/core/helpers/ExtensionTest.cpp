/*
 * Tests the helper functions for timing, random choice, lists and spawning. The timed helpers are
 * sequences and need a component to run them, which the fixture supplies as host; the tests move
 * time on and look at what has happened by then. The random helpers are checked by drawing many
 * times and testing what holds for each draw.
 */
#include "core/helpers/Extension.h"

#include <gmock/gmock.h>

#include <array>
#include <map>

#include "engine/physics/BoxCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;

class ExtensionTest : public EngineTest {
protected:
    Component& host = SceneObject::Create("host").Add<Component>();
};

TEST_F(ExtensionTest, CountDownCallsOnceWhenTheTimeIsUpOrAtOnceWithNone) {
    int calls = 0;
    // The first check comes at 0.45 seconds, just short of the 0.5, and the second at 0.55.
    host.StartSequence(Extension::CountDown(0.5f, [&] { ++calls; }));
    Run(0.45);
    EXPECT_EQ(calls, 0);
    Run(0.1);
    EXPECT_EQ(calls, 1);
    Run(1);
    EXPECT_EQ(calls, 1);

    // With no time to wait, the call is made inside StartSequence, before a frame has passed.
    host.StartSequence(Extension::CountDown(0, [&] { ++calls; }));
    EXPECT_EQ(calls, 2);
    // Without a callback the sequence still has to run to its end.
    const SequenceHandle silent = host.StartSequence(Extension::CountDown(0.1f, nullptr));
    Run(0.2);
    EXPECT_FALSE(silent.IsRunning());
}

TEST_F(ExtensionTest, RandomExceptListTakesOutOneOccurrenceOfEachExcept) {
    std::map<int, int> drawn;
    // Both ends of the range count, so the choice is from 1, 2, 3 and 4. One 2 is taken out and
    // the second 2 finds nothing to remove, which leaves three values.
    for (int i = 0; i < 3000; ++i) ++drawn[Extension::RandomExceptList(1, 4, {2, 2})];
    ASSERT_THAT(drawn, ElementsAre(testing::Key(1), testing::Key(3), testing::Key(4)));
    // 3000 draws over three values give 1000 each with a standard deviation of about 26, so 100
    // leaves almost four deviations.
    for (const auto& [value, count] : drawn) EXPECT_NEAR(count, 1000, 100) << value;

    // Taking 5 from 5 and 6 leaves 6; the 7 lies outside the range and changes nothing.
    EXPECT_EQ(Extension::RandomExceptList(5, 6, {5, 7}), 6);
    EXPECT_THROW(Extension::RandomExceptList(1, 1, {1}), std::out_of_range);
}

TEST_F(ExtensionTest, AddToListAppendsTheWholeSequence) {
    std::vector<int> list{1};
    Extension::AddToList(list, std::array{2, 3});
    Extension::AddToList(list, std::vector<int>{});
    EXPECT_THAT(list, ElementsAre(1, 2, 3));
}

}  // namespace

namespace {

TEST_F(ExtensionTest, CanSpawnKeepsMinRangeFromTheNearestBoxAndRandomPointsRespectIt) {
    BoxCollider& crate = SceneObject::Create("crate").Add<BoxCollider>();
    crate.size = {2, 2, 2};
    const std::vector<Ref<Collider>> standing{&crate};
    // The crate's box ends at x = 1, so a point at x = 3 lies 2 from it.
    EXPECT_FALSE(Extension::CanSpawn({3, 0, 0}, standing, 3));
    // A distance equal to the minimum is enough: 2 is refused for a range of 3 but accepted for 2.
    EXPECT_TRUE(Extension::CanSpawn({3, 0, 0}, standing, 2));
    EXPECT_TRUE(Extension::CanSpawn({0, 0, 0}, {}, 100));

    SceneObject& yard = SceneObject::Create("yard");
    yard.SetPosition({0, 5, 0});
    BoxCollider& area = yard.Add<BoxCollider>();
    area.isTrigger = true;
    area.size = {20, 2, 20};
    const std::vector<Ref<Collider>> areas{&area};
    for (int i = 0; i < 50; ++i) {
        const Vec3 point = Extension::RandomPointInBounds(standing, 3, areas, 30);
        EXPECT_TRUE(Extension::CanSpawn(point, standing, 3));
        // The area reaches from height 4 to 6, but the points stay at the height of its centre.
        EXPECT_FLOAT_EQ(point.y, 5);
        EXPECT_LE(std::abs(point.x), 10);
        EXPECT_LE(std::abs(point.z), 10);
    }
    // With 0 as the last argument the result is the zero vector. That point is outside the area
    // and inside the crate, so it doesn't keep the range.
    EXPECT_EQ(Extension::RandomPointInBounds(standing, 3, areas, 0), Vec3(0));
}

TEST_F(ExtensionTest, RunEffectHidesTheEffectOnceItsLastParticleHasDied) {
    SceneObject& puff = SceneObject::Create("puff");
    ParticleSystem& effect = puff.Add<ParticleSystem>();
    effect.playOnActivate = false;
    effect.duration = 0.2f;
    effect.startLifetime = 0.5f;
    effect.burst = 5;
    host.StartSequence(Extension::RunEffect(&effect));
    // At 0.3 seconds the effect's duration of 0.2 is over, but its particles live for 0.5, so the
    // object must still be showing.
    Run(0.3);
    EXPECT_TRUE(puff.IsActive());
    EXPECT_TRUE(effect.IsAlive());
    Run(1);
    EXPECT_FALSE(effect.IsAlive());
    EXPECT_FALSE(puff.IsActive());
}

}  // namespace
