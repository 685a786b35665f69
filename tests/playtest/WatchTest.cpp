#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "core/flow/GameManager.h"
#include "core/progress/PlayerDataManager.h"
#include "platform/EventsFile.h"
#include "playtest/Bot.h"
#include "playtest/Driver.h"
#include "playtest/Watch.h"

namespace {

using Json = nlohmann::json;

TEST(WatchTest, FindsObjectsOrHeapThatKeepGrowingFromLevelToLevel) {
    constexpr double kMiB = 1 << 20;
    struct Case {
        const char* what;
        std::vector<playtest::Bot::Played> levels;
        size_t findings;
    };
    const auto play = [](int level, int scene, int objects, double heapMiB) {
        playtest::Bot::Played played;
        played.level = level;
        played.scene = scene;
        played.objects = objects;
        played.heapBytes = heapMiB * kMiB;
        return played;
    };
    const Case cases[] = {
        {"replays that hold steady", {play(4, 5, 2624, 84.4), play(4, 5, 2631, 84.6), play(4, 5, 2627, 85.0)}, 0},
        {"another level of the scene with more in it",
         {play(2, 3, 2154, 69.4), play(2, 3, 2160, 71.5), play(6, 3, 2400, 73.0)},
         0},
        {"a replay with objects left over", {play(4, 5, 2624, 84), play(4, 5, 2700, 84), play(4, 5, 2780, 84)}, 1},
        {"a heap that climbs", {play(4, 5, 2624, 84), play(4, 5, 2624, 86), play(4, 5, 2624, 95)}, 1},
        {"both", {play(1, 2, 1300, 50), play(1, 2, 1300, 60), play(1, 2, 1500, 90)}, 2},
        {"a level ended before any play began", {play(1, 2, 0, 0), play(1, 2, 1300, 50), play(1, 2, 1300, 51)}, 0},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> findings = playtest::GrowthBetweenLevels(c.levels);
        EXPECT_EQ(findings.size(), c.findings) << c.what;
        for (const std::string& finding : findings) EXPECT_EQ(finding.rfind("growth: ", 0), 0u) << finding;
    }
}

TEST(WatchTest, LevelsPlaysToAResultAndTheWalletIsHeldToTheEventsAcrossAFullFile) {
    playtest::Driver driver({});
    const Json played = Json::parse(driver.Execute("levels 1"));
    ASSERT_TRUE(played["ok"]) << played.dump();
    EXPECT_EQ(played["wins"].get<int>() + played["losses"].get<int>(), 1);
    ASSERT_EQ(played["levels"].size(), 1u) << played.dump();
    EXPECT_EQ(played["levels"][0]["level"], 1);
    EXPECT_GT(played["levels"][0]["objects"], 0);
    EXPECT_GT(played["levels"][0]["seconds"], 0);
    EXPECT_EQ(played["violations"], Json::array()) << played.dump();

    Profile& wallet = GameManager::Instance->Profile;
    playtest::Watch watch;
    watch.Look(0.25);
    wallet.AddGold(50, "test");
    wallet.RemoveGold(20, "test");
    watch.Look(0.25);
    EXPECT_EQ(watch.Violations(), std::vector<std::string>());

    // A change written to the file just before it is full, then one that begins the next file.
    EventsFile& events = EventsFile::ForRun();
    ASSERT_TRUE(events.File());
    const auto size = static_cast<int64_t>(std::filesystem::file_size(*events.File()));
    events.Append(R"({"kind": "filler", "text": ")" + std::string(EventsFile::kMaxBytes - size - 40, 'x') + "\"}");
    watch.Look(0.25);
    wallet.AddGold(3, "test");
    wallet.AddGold(4, "test");
    ASSERT_TRUE(std::filesystem::exists(std::filesystem::path(*events.File()) += ".old"));
    watch.Look(0.25);
    EXPECT_EQ(watch.Violations(), std::vector<std::string>());

    // Coins that come from nowhere.
    PlayerDataManager::Instance->SetGold(wallet.GetGold() + 5);
    watch.Look(0.25);
    ASSERT_EQ(watch.Violations().size(), 1u);
    EXPECT_EQ(watch.Violations()[0].rfind("ledger: ", 0), 0u) << watch.Violations()[0];
}

}  // namespace
