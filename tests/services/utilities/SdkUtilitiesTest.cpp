#include <gmock/gmock.h>

#include <set>

#include "engine/scene/SceneObject.h"
#include "services/utilities/DebugCustom.h"
#include "services/utilities/NameGenerator.h"
#include "support/EngineTest.h"

namespace {

using Vorlen::DebugCustom;
using Vorlen::NameGenerator;

class SdkUtilitiesTest : public EngineTest {};

TEST_F(SdkUtilitiesTest, DebugCustomJoinsItsValuesAsEachFormSays) {
    SceneObject& crib = SceneObject::Create("crib");
    DebugCustom::Log({"level", 3, 2.5});
    DebugCustom::Log("ads", {std::map<std::string, int>{{"shown", 2}, {"skipped", 1}}, true});
    DebugCustom::Log("gold", 300, {{"source", "chest"}, {"double", false}});
    DebugCustom::LogEvent("level_win", {{"level", "4"}, {"time", "61"}});
    DebugCustom::LogWarning("audio", "no clip", &crib);
    DebugCustom::LogColor({"a", "b"});
    EXPECT_THAT(Log::Recent(), testing::ElementsAre("level | 3 | 2.5", "[ads] {shown: 2, skipped: 1} | true",
                                                    "[gold] 300 --- source: chest | double: false",
                                                    "level_win | params: level: 4 --- time: 61",
                                                    "[audio] no clip (on crib)", "<color=\"#ffa500ff\">a__b</color>"));
}

TEST_F(SdkUtilitiesTest, NamesAreDistinctShortAndGivenByTheirFirstWord) {
    std::set<std::string_view> distinct(NameGenerator::Names.begin(), NameGenerator::Names.end());
    EXPECT_EQ(distinct.size(), NameGenerator::Names.size());
    int twoWords = 0;
    std::set<std::string> firstWords;
    for (const std::string_view name : NameGenerator::Names) {
        EXPECT_TRUE(name.size() >= 4 && name.size() <= 17) << name;
        EXPECT_EQ(name.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz '-"), name.npos) << name;
        twoWords += name.find(' ') != name.npos;
        firstWords.emplace(name.substr(0, name.find(' ')));
    }
    EXPECT_EQ(twoWords, 19);
    for (int i = 0; i < 200; ++i) EXPECT_TRUE(firstWords.contains(NameGenerator::GetName()));
}

}  // namespace
