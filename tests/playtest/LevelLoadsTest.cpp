#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "playtest/Driver.h"
#include "playtest/DriverSteps.h"
#include "screens/hud/KillFeed.h"
#include "screens/radar/UIRadar.h"

namespace {

using Json = nlohmann::json;
using DriverSteps::Answer;
using DriverSteps::Has;
using DriverSteps::RunUntil;
using DriverSteps::RunUntilButton;

/// Objects by their path, to say what piled up when the count differs.
void CountPaths(const SceneObject& object, const std::string& above, std::map<std::string, int>& counts) {
    const std::string path = above + "/" + object.Name();
    ++counts[path];
    for (const SceneObject* child : object.Children()) CountPaths(*child, path, counts);
}

std::map<std::string, int> Census() {
    std::map<std::string, int> counts;
    for (const SceneObject* root : Scenes::Kept().Roots()) CountPaths(*root, "", counts);
    for (const Ref<Scene>& scene : Scenes::Open()) {
        for (const SceneObject* root : scene->Roots()) CountPaths(*root, "", counts);
    }
    return counts;
}

std::string Difference(const std::map<std::string, int>& before, const std::map<std::string, int>& after) {
    std::string said;
    for (const auto& [path, count] : after) {
        const auto was = before.find(path);
        const int old = was == before.end() ? 0 : was->second;
        if (count != old) said += path + ": " + std::to_string(old) + " -> " + std::to_string(count) + "\n";
    }
    for (const auto& [path, count] : before) {
        if (!after.contains(path)) said += path + ": " + std::to_string(count) + " -> 0\n";
    }
    return said;
}

/// The lines the kill feed has made, on view or waiting in its pool.
int FeedLines() {
    int lines = 0;
    for (const Ref<Quenda::Crandle::KillFeed>& feed :
         Scenes::FindAll<Quenda::Crandle::KillFeed>(Search::IncludeInactive)) {
        lines += static_cast<int>(feed->pool.size() + feed->actives.size());
    }
    return lines;
}

/// Whether the radar holds the pictures of the level standing behind the lobby.
bool RadarHasAMap() {
    const Ref<Quenda::UIRadar> radar = Quenda::UIRadar::Instance();
    return radar && radar->levelInfoSO && !radar->levelInfoSO->MapRadar.MapRadarTextures.empty() &&
           radar->levelInfoSO->MapRadar.MapCamera;
}

/// From the lobby into the level, lost at once by the debug key, and back to the lobby by the retry button.
Json PlayAndLose(playtest::Driver& driver) {
    DriverSteps::TapPlay(driver);
    const Json playing = RunUntil(
        driver, [](const Json& state) { return state["state"] == "IN_GAME"; }, 10);
    EXPECT_EQ(playing["state"], "IN_GAME") << playing.dump();
    Answer(driver, "run 1");
    Answer(driver, "key L");
    const Json lost = RunUntilButton(driver, "UiLose.btnRetry", 15);
    EXPECT_TRUE(Has(lost["buttons"], "UiLose.btnRetry")) << lost.dump();
    Answer(driver, "tap UiLose.btnRetry");
    return RunUntilButton(driver, "UiMainLobby.btnTapToPlay", 30);
}

TEST(LevelLoadsTest, TwentyLoadsOfAHouseLeaveTheLobbyAsTheFirstVisitDid) {
    for (const int level : {2, 4}) {
        SCOPED_TRACE(level);
        playtest::Driver driver({});
        DriverSteps::SaveAtLevel(level);
        ASSERT_TRUE(Has(DriverSteps::ToTheLobby(driver, false)["buttons"], "UiMainLobby.btnTapToPlay"));
        const Json first = PlayAndLose(driver);
        const std::map<std::string, int> before = Census();
        const int feedBefore = FeedLines();
        Json last = first;
        // Each load takes its own map, wherever its level lands in memory: one at the address of the last would
        // otherwise pass for it.
        for (int load = 2; load <= 20; ++load) {
            PlayAndLose(driver);
            Answer(driver, "run 0.2");
            EXPECT_TRUE(RadarHasAMap()) << "load " << load;
        }
        // Long enough for the last level's lines to fade.
        Answer(driver, "run 3");
        last = Answer(driver, "state");
        EXPECT_EQ(last["state"], "LOBBY") << last.dump();
        EXPECT_EQ(last["scene"], first["scene"]);
        // The kill feed keeps the lines it has made for the next ones, as many as were ever on view at once; in the
        // lobby every one of them is back in its pool. Nothing else is left over.
        const int grown = FeedLines() - feedBefore;
        EXPECT_EQ(last["objects"].get<int>() - grown, first["objects"].get<int>()) << Difference(before, Census());
        for (const Ref<Quenda::Crandle::KillFeed>& feed :
             Scenes::FindAll<Quenda::Crandle::KillFeed>(Search::IncludeInactive)) {
            EXPECT_TRUE(feed->actives.empty());
        }
        EXPECT_EQ(last["faults"], 0);
    }
}

}  // namespace
