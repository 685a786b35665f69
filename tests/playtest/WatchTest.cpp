#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "core/flow/GameManager.h"
#include "core/level/LevelManager.h"
#include "core/progress/PlayerDataManager.h"
#include "engine/Engine.h"
#include "engine/navigation/NavAgent.h"
#include "gameplay/characters/Character.h"
#include "platform/EventsFile.h"
#include "playtest/Bot.h"
#include "playtest/Driver.h"
#include "playtest/Watch.h"

namespace {

using Json = nlohmann::json;

/// The AI characters of the level on their way somewhere.
int Walking() {
    int walking = 0;
    if (!LevelManager::Instance) return 0;
    for (const Ref<Character>& character : LevelManager::Instance->characters) {
        const Ref<NavAgent> agent = character ? character->NavAgent() : Ref<NavAgent>();
        if (agent && agent->IsActiveAndEnabled() && !agent->IsStopped() && agent->HasPath() &&
            agent->RemainingDistance() > 2) {
            ++walking;
        }
    }
    return walking;
}

TEST(WatchTest, FindsObjectsOrHeapThatKeepGrowingFromLevelToLevel) {
    constexpr double kMiB = 1 << 20;
    // Plays one after another, from a lasting count and a heap in MiB that each play adds to.
    const auto plays = [](int count, int scene, int lasting, int moreLasting, double heap, double moreHeap) {
        std::vector<playtest::Bot::Played> levels;
        for (int i = 0; i < count; ++i) {
            playtest::Bot::Played played;
            played.level = played.displayLevel = i + 1;
            played.scene = scene;
            // The level's own scene holds a different count each time.
            played.objects = lasting + 1200 + (i % 3) * 150;
            played.lastingObjects = lasting + i * moreLasting;
            played.heapBytes = (heap + i * moreHeap) * kMiB;
            levels.push_back(played);
        }
        return levels;
    };
    const auto join = [](std::vector<playtest::Bot::Played> first, const std::vector<playtest::Bot::Played>& then) {
        first.insert(first.end(), then.begin(), then.end());
        return first;
    };
    // Pools that fill over the first levels, then hold.
    std::vector<playtest::Bot::Played> settling = plays(12, 5, 1040, 0, 85, 0.02);
    for (int i = 0; i < 4; ++i) settling[i].lastingObjects = 976 + i * 15;
    playtest::Bot::Played unplayed;
    unplayed.scene = 5;
    // A career's first plays as measured: the objects that outlast the levels and, of those, the ones of kinds met
    // there first: a popup's rows, a feed's and a tally's first lines and the radar's dots, then a dot of the
    // other side, a reward wheel's items and a floating bubble; the tally grows to the hiders of the later levels.
    const auto career = [](std::vector<int> lasting, std::vector<int> firstMet, int leak = 0) {
        std::vector<playtest::Bot::Played> levels;
        for (size_t i = 0; i < lasting.size(); ++i) {
            playtest::Bot::Played played;
            played.level = played.displayLevel = static_cast<int>(std::min<size_t>(i + 1, 4));
            played.scene = played.level + 1;
            played.objects = lasting[i] + 1400;
            // A leak of objects of one kind, met first at the second play.
            played.lastingObjects = lasting[i] + static_cast<int>(i) * leak;
            played.firstMetObjects = firstMet[i] + (i == 1 ? leak : 0);
            played.heapBytes = 70 * kMiB;
            levels.push_back(played);
        }
        return levels;
    };
    const std::vector<int> lastingFirst = {1099, 1153, 1159, 1181, 1193, 1194};
    const std::vector<int> metFirst = {1099, 54, 1, 24, 5, 0};

    struct Case {
        const char* what;
        std::vector<playtest::Bot::Played> levels;
        size_t findings;
    };
    const Case cases[] = {
        {"pools that settle and a heap that creeps", settling, 0},
        {"a later scene with a larger heap", join(plays(8, 3, 1031, 0, 70, 0), plays(8, 5, 1039, 0, 85, 0)), 0},
        {"objects left over by every level", plays(12, 5, 1000, 5, 85, 0), 1},
        {"a heap that climbs by a MiB a level", plays(30, 4, 1040, 0, 80, 1), 1},
        {"both", plays(12, 4, 1000, 8, 80, 1.5), 2},
        {"too few plays to tell", plays(2, 4, 1000, 100, 80, 50), 0},
        {"a screen made the first time it is needed, late",
         [&] {
             std::vector<playtest::Bot::Played> stepped = plays(5, 3, 1109, 0, 70, 0);
             stepped[4].lastingObjects += 22;
             return stepped;
         }(),
         0},
        {"two screens made the first time they are needed, in four plays",
         [&] {
             std::vector<playtest::Bot::Played> stepped = plays(4, 3, 1101, 0, 70, 0);
             stepped[1].lastingObjects += 25;
             stepped[2].lastingObjects += 25;
             stepped[3].lastingObjects += 48;
             return stepped;
         }(),
         0},
        {"objects left over by every level, in six plays", plays(6, 5, 1000, 12, 85, 0), 1},
        {"a level ended before any play began", join({unplayed}, plays(3, 5, 1040, 0, 85, 0)), 0},
        {"a career's first screens and pools, one after another", career(lastingFirst, metFirst), 0},
        {"the same on another seed", career({1099, 1154, 1160, 1183, 1193, 1195}, {1099, 55, 1, 24, 5, 0}), 0},
        {"a career's first screens and six objects left over by every level", career(lastingFirst, metFirst, 6), 1},
        {"a kind met late that then grows every level",
         career({1099, 1099, 1099, 1105, 1111, 1117, 1123, 1129, 1135}, {1099, 0, 0, 6, 0, 0, 0, 0, 0}), 1},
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
    // Events reach the file at the end of the frame, with the save.
    driver.Step(1);
    watch.Look(0.25);
    EXPECT_EQ(watch.Violations(), std::vector<std::string>());

    // A change written to the file just before it is full, then one that begins the next file.
    EventsFile& events = EventsFile::ForRun();
    ASSERT_TRUE(events.File());
    const auto size = static_cast<int64_t>(std::filesystem::file_size(*events.File()));
    events.Append(R"({"kind": "filler", "text": ")" + std::string(EventsFile::kMaxBytes - size - 40, 'x') + "\"}");
    driver.Step(1);
    watch.Look(0.25);
    wallet.AddGold(3, "test");
    driver.Step(1);
    wallet.AddGold(4, "test");
    driver.Step(1);
    ASSERT_TRUE(std::filesystem::exists(std::filesystem::path(*events.File()) += ".old"));
    watch.Look(0.25);
    EXPECT_EQ(watch.Violations(), std::vector<std::string>());

    // Coins that come from nowhere.
    PlayerDataManager::Instance->SetGold(wallet.GetGold() + 5);
    watch.Look(0.25);
    ASSERT_EQ(watch.Violations().size(), 1u);
    EXPECT_EQ(watch.Violations()[0].rfind("ledger: ", 0), 0u) << watch.Violations()[0];
}

TEST(WatchTest, CharactersHeldStillByAnAdOrTheBackgroundAreNotStuck) {
    playtest::Driver driver({});
    // Into the first level, up to a moment when its characters are on their way.
    const Json played = Json::parse(driver.Execute("bot 10"));
    ASSERT_TRUE(played["ok"]) << played.dump();
    for (int i = 0; i < 120 && Walking() == 0; ++i) driver.Step(6);
    ASSERT_GT(Walking(), 0);

    // The game stands still behind an ad card, which a player leaves up for half a minute.
    playtest::Watch watch;
    Engine::Suspend();
    for (int i = 0; i < 120; ++i) {
        driver.Step(15);
        watch.Look(0.25);
    }
    Engine::Resume();
    EXPECT_EQ(watch.Violations(), std::vector<std::string>());
}

}  // namespace
