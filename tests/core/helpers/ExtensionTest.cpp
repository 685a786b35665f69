#include "core/helpers/Extension.h"

#include <gmock/gmock.h>

#include <array>
#include <map>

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
    host.StartSequence(Extension::CountDown(0.5f, [&] { ++calls; }));
    Run(0.45);
    EXPECT_EQ(calls, 0);
    Run(0.1);
    EXPECT_EQ(calls, 1);
    Run(1);
    EXPECT_EQ(calls, 1);

    host.StartSequence(Extension::CountDown(0, [&] { ++calls; }));
    EXPECT_EQ(calls, 2);
    const SequenceHandle silent = host.StartSequence(Extension::CountDown(0.1f, nullptr));
    Run(0.2);
    EXPECT_FALSE(silent.IsRunning());
}

TEST_F(ExtensionTest, RandomExceptListTakesOutOneOccurrenceOfEachExcept) {
    std::map<int, int> drawn;
    for (int i = 0; i < 3000; ++i) ++drawn[Extension::RandomExceptList(1, 4, {2, 2})];
    ASSERT_THAT(drawn, ElementsAre(testing::Key(1), testing::Key(3), testing::Key(4)));
    for (const auto& [value, count] : drawn) EXPECT_NEAR(count, 1000, 100) << value;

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
