/*
 * Checks free helper functions for lists, vectors, angles, random draws, object trees and widgets.
 * Tests that depend on chance either seed the engine's generator, so that the result can be worked
 * out beforehand, or draw often and check that the results stay within bounds. Some helpers change
 * their argument in place and others return a new value, and the expectations pin down which.
 */
#include "services/utilities/VorlenExtensions.h"

#include <gmock/gmock.h>

#include <array>
#include <set>

#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSystem.h"
#include "support/EngineTest.h"

namespace {

using namespace Vorlen::VorlenExtensions;
using testing::ElementsAre;

class VorlenExtensionsTest : public EngineTest {
protected:
    /// Seeds the run's generator so that its next draw in [0, count) gives `index`.
    static void SeedSoTheNextDrawIs(int count, int index) {
        // Tries seeds from 1 upwards and returns at the first that fits. The index must lie in [0,
        // count), or the loop would not end.
        for (uint64_t seed = 1;; ++seed) {
            Random::Seed(seed);
            if (Random::Range(0, count) != index) continue;
            // The trial draw has moved the generator on, so the same seed is set again to make
            // that draw the next one.
            Random::Seed(seed);
            return;
        }
    }
};

TEST_F(VorlenExtensionsTest, GetRandomReachesEveryElementAndGivesTheEmptyValueForNone) {
    // An empty list gives the type's empty value, 0 for int and a null reference below, where the
    // removing form throws instead.
    EXPECT_EQ(GetRandom(std::vector<int>{}), 0);
    EXPECT_FALSE(GetRandom(std::vector<Ref<SceneObject>>{}));

    const std::array<char, 3> letters{'a', 'b', 'c'};
    std::set<char> drawn;
    // With three letters, the chance that 100 fair draws miss one is far below one in a billion.
    for (int i = 0; i < 100; ++i) drawn.insert(GetRandom(letters));
    EXPECT_THAT(drawn, ElementsAre('a', 'b', 'c'));
}

TEST_F(VorlenExtensionsTest, GetRandomAndRemoveFillsTheGapWithTheLastUnlessOrderIsKept) {
    std::vector<char> list{'a', 'b', 'c', 'd'};
    // Index 1 is b. Without keeping order, the last element d moves into its place and gives a, d,
    // c; with order kept, c and d move up by one.
    SeedSoTheNextDrawIs(4, 1);
    EXPECT_EQ(GetRandomAndRemove(list, false), 'b');
    EXPECT_THAT(list, ElementsAre('a', 'd', 'c'));

    list = {'a', 'b', 'c', 'd'};
    SeedSoTheNextDrawIs(4, 1);
    EXPECT_EQ(GetRandomAndRemove(list, true), 'b');
    EXPECT_THAT(list, ElementsAre('a', 'c', 'd'));

    list.clear();
    EXPECT_THROW(GetRandomAndRemove(list, true), std::out_of_range);
}

TEST_F(VorlenExtensionsTest, ShuffleDrawsEachSwapOverTheWholeRange) {
    std::vector<int> shuffled{0, 1, 2, 3, 4, 5, 6, 7};
    // The same seed is set before each of the three rounds, so they see equal draws. To match,
    // Shuffle must draw once per position, from the first to the last.
    Random::Seed(7);
    Shuffle(shuffled);

    // The same draws, made by hand: a swap partner may lie before the position too.
    std::vector<int> expected{0, 1, 2, 3, 4, 5, 6, 7};
    Random::Seed(7);
    for (int i = 0; i < 8; ++i) std::swap(expected[i], expected[Random::Range(0, 8)]);
    EXPECT_EQ(shuffled, expected);

    std::array<int, 8> array{0, 1, 2, 3, 4, 5, 6, 7};
    Random::Seed(7);
    Shuffle(array);
    EXPECT_TRUE(std::ranges::equal(array, expected));
}

TEST_F(VorlenExtensionsTest, InsertShiftsWithinTheCountAndDropsWhatFallsOffTheEnd) {
    struct Case {
        std::vector<int> array;
        int index;
        // The number of slots in use; left empty, the whole array counts.
        std::optional<int> count;
        std::vector<int> expected;
    };
    // In the full array 2 and 3 move right and 4 falls off. With a count of 2, only the 2 moves,
    // into the first unused slot, and the last slot is not touched. With a count of 0 nothing
    // moves and the 9 is written over the 1.
    const Case cases[] = {
        {{1, 2, 3, 4}, 1, {}, {1, 9, 2, 3}},
        {{1, 2, 0, 0}, 1, 2, {1, 9, 2, 0}},
        {{1, 2, 3}, 2, {}, {1, 2, 9}},
        {{1, 2, 3}, 0, 0, {9, 2, 3}},
    };
    // Takes a copy, since Insert changes the array and the cases are const.
    for (Case c : cases) {
        Insert(c.array, c.index, 9, c.count);
        EXPECT_EQ(c.array, c.expected) << "at " << c.index;
    }
    std::vector<int> small{1, 2};
    // An index equal to the size is refused too, so Insert cannot append. The last of the three
    // calls fails because its count of 3 exceeds the size of 2.
    EXPECT_THROW(Insert(small, 2, 9), std::out_of_range);
    EXPECT_THROW(Insert(small, -1, 9), std::out_of_range);
    EXPECT_THROW(Insert(small, 0, 9, 3), std::out_of_range);
    // The refused calls leave the array as it was.
    EXPECT_THAT(small, ElementsAre(1, 2));
}

TEST_F(VorlenExtensionsTest, SetReplacesOnlyTheNamedComponents) {
    // A component given as 0 is replaced like any other number; those not named keep their value.
    EXPECT_EQ(Set(Vec3(1, 2, 3), {.y = 0}), Vec3(1, 0, 3));
    EXPECT_EQ(Set(Vec3(1, 2, 3), {.x = 5, .z = 6}), Vec3(5, 2, 6));
    EXPECT_EQ(Set(Vec2(1, 2), {.y = 7}), Vec2(1, 7));
    EXPECT_EQ(Set(Color{0.1f, 0.2f, 0.3f, 1}, {.a = 0.5f}), (Color{0.1f, 0.2f, 0.3f, 0.5f}));

    Vec3 position(1, 2, 3);
    // Changes the vector it is given and also returns the result, where Set leaves its argument
    // alone.
    EXPECT_EQ(SetRef(position, {.x = 4}), Vec3(4, 2, 3));
    EXPECT_EQ(position, Vec3(4, 2, 3));
}

TEST_F(VorlenExtensionsTest, AnglesOnTheGroundRunCounterclockwiseFromXInZeroTo360) {
    // The angle is taken from x and z and does not depend on length, so -2 on x gives 180.
    // Straight down z gives 270 and not -90, and a zero or tiny vector gives 0.
    const std::pair<Vec3, float> cases[] = {
        {{1, 0, 0}, 0}, {{0, 0, 1}, 90}, {{-2, 0, 0}, 180}, {{0, 0, -1}, 270}, {{0, 0, 0}, 0}, {{1e-6f, 0, 0}, 0},
    };
    for (const auto& [vector, degrees] : cases) EXPECT_NEAR(GetAngleFromVector(vector), degrees, 1e-3f);
    EXPECT_TRUE(IsNear(GetVectorFromAngle(90), {0, 0, 1}));
    EXPECT_NEAR(GetAngleFromVector(GetVectorFromAngle(315)), 315, 1e-3f);

    EXPECT_EQ(ToVectorXZ(Vec3(1, 2, 3)), Vec2(1, 3));
    EXPECT_EQ(ToVectorXZ(Vec2(1, 3)), Vec3(1, 0, 3));
}

TEST_F(VorlenExtensionsTest, RandomDrawsStayInTheirRanges) {
    const Bounds box{{-1, 2, 3}, {1, 2, 5}};
    for (int i = 0; i < 50; ++i) {
        const Vec3 point = RandomPoint(box);
        EXPECT_TRUE(box.Contains(point));
        // The upper end of a whole-number range is left out, so 4 to 5 can give 4 alone. The name
        // is written in full because Random by itself also means the engine's generator here.
        EXPECT_EQ(Vorlen::VorlenExtensions::Random(Vec2Int(4, 5)), 4);
        const float value = Vorlen::VorlenExtensions::Random(Vec2(1, 2));
        EXPECT_TRUE(value >= 1 && value <= 2);
    }
}

TEST_F(VorlenExtensionsTest, TellsDestroyedObjectsAndMatchingRotations) {
    const Ref<SceneObject> object = SceneObject::Create("cup");
    EXPECT_FALSE(IsNullOrDestroyed(object));
    object->DestroyNow();
    EXPECT_TRUE(IsNullOrDestroyed(object));
    // The cast gives the null pointer a type.
    EXPECT_TRUE(IsNullOrDestroyed(static_cast<const SceneObject*>(nullptr)));

    const Quat turned = FromEuler({0, 30, 0});
    // A quaternion and its negative describe the same rotation, so the comparison must not go by
    // the sign of the components.
    EXPECT_TRUE(Approximately(turned, -turned, 1e-4f));
    EXPECT_FALSE(Approximately(turned, FromEuler({0, 40, 0}), 1e-4f));
}

TEST_F(VorlenExtensionsTest, TransformHelpersReachTheWholeTree) {
    SceneObject& a = SceneObject::Create("a");
    SceneObject& b = SceneObject::Create("b");
    a.SetPosition({1, 0, 0});
    b.SetPosition({0, 0, 5});
    b.SetEuler({0, 90, 0});
    // The first flag swaps positions and the second rotations. After this call b has moved but
    // still faces right; the second swap hands that facing to a.
    Swap(a, b, true, false);
    EXPECT_TRUE(IsNear(a.Position(), {0, 0, 5}));
    EXPECT_TRUE(IsNear(b.Position(), {1, 0, 0}));
    EXPECT_TRUE(IsNear(b.Forward(), kRight));
    Swap(a, b, false, true);
    EXPECT_TRUE(IsNear(a.Forward(), kRight));

    SceneObject& leg = a.AddChild("leg", {0, -1, 0});
    leg.AddChild("foot", {0, -2, 0});
    b.AddChild("arm").AddChild("hand");
    // The first argument receives and the second gives. Children are matched by their place in the
    // tree and not by name, so hand takes the local position of foot.
    CopyTransformRecursively(b, a);
    EXPECT_TRUE(IsNear(b.Position(), {0, 0, 5}));
    EXPECT_TRUE(IsNear(b.Child(0).Child(0).LocalPosition(), {0, -2, 0}));

    SetLayerRecursively(a, 7);
    EXPECT_EQ(a.Child(0).Child(0).Layer(), 7);
    EXPECT_EQ(b.Layer(), 0);
}

}  // namespace

namespace {

class VorlenExtensionsUiTest : public EngineTest {};

TEST_F(VorlenExtensionsUiTest, SetSizeGrowsAroundThePivotAndThePointerFindsWidgets) {
    // The touch below is worked out with this height of 1080, so the two must change together.
    Input::SetScreenSize({1920, 1080});
    SceneObject& canvas = UiSystem::CreateCanvas("Screen");
    RectTransform& panel = UiSystem::AddElement(canvas, "Panel");
    panel.Place({0.5f, 0.5f}, {0, 0}, {200, 100});
    // The pivot is the top left corner, as y runs upwards in the canvas. Growing from 200 by 100
    // to 300 by 150 must therefore extend the panel to the right and downwards.
    panel.pivot = {0, 1};
    panel.Object().Add<UiImage>();
    Step();
    const Rect before = panel.CanvasRect();
    Vorlen::VorlenExtensions::SetSize(panel, {300, 150});
    Step();
    const Rect after = panel.CanvasRect();
    EXPECT_FLOAT_EQ(after.width, 300);
    EXPECT_FLOAT_EQ(after.height, 150);
    // The pivot, its top left corner, stays put.
    EXPECT_FLOAT_EQ(after.x, before.x);
    EXPECT_FLOAT_EQ(after.y + after.height, before.y + before.height);

    EXPECT_FALSE(Vorlen::VorlenExtensions::IsPointerOverUIObject());
    // Touch y is measured from the top of the screen and canvas y from the bottom, hence the
    // subtraction from 1080. The finger lands 10 to the right of and 10 below the panel's top left
    // corner.
    Input::PutTouchDown(1, {before.x + 10, 1080 - (before.y + before.height - 10)});
    Step();
    EXPECT_TRUE(Vorlen::VorlenExtensions::IsPointerOverUIObject());
    Input::LiftTouch(1, {0, 0});
    // A second finger in the corner of the screen, well away from the panel, shows that a touch
    // alone does not count as being over a widget.
    Input::PutTouchDown(2, {5, 5});
    Step(2);
    EXPECT_FALSE(Vorlen::VorlenExtensions::IsPointerOverUIObject());
}

}  // namespace
