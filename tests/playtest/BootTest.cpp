/*
 * Drives the game from its start through the splash, the consent form and the first ad into the
 * lobby, then disturbs it with a lost network, a trip to the background, a restart and malformed
 * files. Each test sends text commands to a playtest::Driver and reads the state back as JSON;
 * Events adds what the run wrote to its events file, and Log::CountRecent what it logged.
 * ExpectInTheMasterScene closes the start-up, so the ad command, the consent answer and the
 * closing of a first card have to come before it. The last test opens the ad panel instead.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "playtest/Driver.h"
#include "playtest/DriverSteps.h"
#include "services/analytics/AnalyticsDataHandler.h"

namespace {

using Json = nlohmann::json;
using DriverSteps::Answer;
using DriverSteps::Has;
using DriverSteps::RunUntil;

/// The lines of the events file of that kind and name.
std::vector<Json> Events(const playtest::Driver& driver, const std::string& kind, const std::string& name = "") {
    std::vector<Json> events;
    std::ifstream file(driver.DataDir() / "events.jsonl");
    for (std::string line; std::getline(file, line);) {
        const Json event = Json::parse(line);
        // With no name given, the test for it stops before reading "name". That order matters: the
        // event is const, and [] on a const object needs the key to exist.
        if (event["kind"] == kind && (name.empty() || event["name"] == name)) events.push_back(event);
    }
    return events;
}

/// The master scene is up, alone, with its lobby, and the splash has gone.
void ExpectInTheMasterScene(playtest::Driver& driver) {
    const Json state = Answer(driver, "state");
    EXPECT_TRUE(Has(state["buttons"], "UiMainLobby.btnTapToPlay")) << state.dump();
    EXPECT_FALSE(Has(state["texts"], "Loading...")) << state.dump();
    // Some tests come here with several drivers in one process, so a count of 1 needs the recent
    // log to start afresh with each driver.
    EXPECT_EQ(Log::CountRecent("Handing over to the master scene"), 1);
    int masters = 0;
    for (const Ref<Scene>& scene : Scenes::Open()) {
        EXPECT_NE(scene->Name(), "boot");
        // Adds 1 for a scene with build index 1, so a master scene loaded twice would give 2 and
        // fail below.
        masters += scene->BuildIndex() == 1;
    }
    EXPECT_EQ(masters, 1);
    EXPECT_EQ(state["faults"], 0);
}

TEST(BootTest, EveryWayTheFirstAdGoesHandsOverToTheMasterSceneOnce) {
    for (const char* fill : {"fill", "nofill", "fail"}) {
        SCOPED_TRACE(fill);
        playtest::Driver driver({});
        // Sent before any time runs, so that the first ad request already meets this answer.
        Answer(driver, fmt::format("ads {}", fill));
        Answer(driver, "run 0.3");
        const Json splash = Answer(driver, "state");
        EXPECT_EQ(splash["ad"], "consent");
        EXPECT_TRUE(Has(splash["texts"], "Tiptoe"));
        Answer(driver, "tap Consent.accept");
        Answer(driver, "run 1");
        // The string_view makes this a comparison of text; two char pointers would be compared by
        // address.
        if (std::string_view(fill) == "fill") {
            EXPECT_EQ(Answer(driver, "state")["ad"], "appOpen");
            Answer(driver, "run 0.5");
            Answer(driver, "tap Ad.close");
        } else {
            EXPECT_EQ(Answer(driver, "state")["ad"], nullptr);
        }
        Answer(driver, "run 6");
        ExpectInTheMasterScene(driver);
        // Only a card that showed earns: its revenue goes to attribution as the app-open network's.
        const std::vector<Json> revenue = Events(driver, "revenue");
        // Fatal on a wrong count, so that the entry read below is the one expected.
        ASSERT_EQ(revenue.size(), std::string_view(fill) == "fill" ? 1u : 0u);
        if (!revenue.empty()) {
            EXPECT_EQ(revenue[0]["network"], "appopenads");
        }
        const std::vector<Json> installed = Events(driver, "property", "install_version");
        ASSERT_FALSE(installed.empty());
        EXPECT_EQ(installed[0]["value"], "1.0.0");
    }
}

TEST(BootTest, TheGameFreezesWhileOfflineAndThawsWhenTheNetworkIsBackEvenWhenPaused) {
    playtest::Driver driver({});
    Answer(driver, "ads nofill");
    Answer(driver, "run 0.3");
    Answer(driver, "tap Consent.accept");
    Answer(driver, "run 6");
    ExpectInTheMasterScene(driver);

    // Connected, the route is looked at every 5 s: within that the lobby freezes under the popup.
    Answer(driver, "network off");
    // The limit of 6 s is longer than the 5 s between two looks, so one look must fall within it.
    // The expectations that follow test the outcome again, in case the limit ran out first.
    const Json offline = RunUntil(
        driver, [](const Json& state) { return state["timeScale"] == 0; }, 6);
    EXPECT_EQ(offline["timeScale"], 0) << offline.dump();
    EXPECT_TRUE(Has(offline["texts"], "No Internet!")) << offline.dump();
    EXPECT_FALSE(Has(offline["buttons"], "UiMainLobby.btnTapToPlay")) << offline.dump();
    // Offline, every second: the thaw comes within one.
    Answer(driver, "network on");
    Answer(driver, "run 1.5");
    const Json back = Answer(driver, "state");
    EXPECT_EQ(back["timeScale"], 1) << back.dump();
    EXPECT_FALSE(Has(back["texts"], "No Internet!")) << back.dump();

    // Paused in play, the drop and the return leave the game paused; resuming lets it go on.
    Answer(driver, "tap UiMainLobby.btnTapToPlay");
    // Fatal, as the touches and the pause below mean nothing outside a running level.
    ASSERT_EQ(DriverSteps::RunUntilState(driver, "IN_GAME", 6)["state"], "IN_GAME");
    Answer(driver, "touch down 1 640 360");
    Answer(driver, "touch up 1 640 360");
    RunUntil(
        driver, [](const Json& state) { return Has(state["buttons"], "UIGameplay.btnSetting"); }, 6);
    Answer(driver, "tap UIGameplay.btnSetting");
    Answer(driver, "network off");
    // The pause already holds the time scale at 0, so it cannot show that the drop was noticed;
    // the popup's text is waited for instead.
    const Json pausedOffline = RunUntil(
        driver, [](const Json& state) { return Has(state["texts"], "No Internet!"); }, 6);
    EXPECT_TRUE(Has(pausedOffline["texts"], "No Internet!")) << pausedOffline.dump();
    Answer(driver, "network on");
    Answer(driver, "run 6");
    const Json pausedBack = Answer(driver, "state");
    // The popup has gone but the scale is still 0: the network's return must lift its own freeze
    // only, not the player's pause.
    EXPECT_EQ(pausedBack["timeScale"], 0) << pausedBack.dump();
    EXPECT_FALSE(Has(pausedBack["texts"], "No Internet!")) << pausedBack.dump();
    Answer(driver, "tap UIGameplay.btnResume");
    const Json playing = Answer(driver, "state");
    EXPECT_EQ(playing["timeScale"], 1) << playing.dump();
    EXPECT_EQ(playing["state"], "IN_GAME");
    // One start in all: neither the pause nor the lost network began the level again.
    EXPECT_EQ(Events(driver, "event", "level_start").size(), 1u);
    EXPECT_EQ(playing["faults"], 0);
}

TEST(BootTest, BackInTheForegroundTheGameShowsAnAppOpenCardAndCountsThePlayTimeUpToTheBackground) {
    playtest::Driver driver({});
    Answer(driver, "ads fill");
    Answer(driver, "run 0.3");
    Answer(driver, "tap Consent.accept");
    Answer(driver, "run 1.5");
    Answer(driver, "tap Ad.close");
    Answer(driver, "run 6");
    ExpectInTheMasterScene(driver);

    Answer(driver, "app background");
    Answer(driver, "run 2");
    // The play time so far, some eight seconds, is stored as the game goes to the background.
    EXPECT_GT(Vorlen::AnalyticsDataHandler::SessionTime(), 6);
    Answer(driver, "app foreground");
    Answer(driver, "run 0.5");
    EXPECT_EQ(Answer(driver, "state")["ad"], "appOpen");
    Answer(driver, "run 1");
    Answer(driver, "tap Ad.close");
    Answer(driver, "run 0.5");
    const Json lobby = Answer(driver, "state");
    EXPECT_EQ(lobby["ad"], nullptr);
    EXPECT_EQ(lobby["state"], "LOBBY");
    EXPECT_TRUE(Has(lobby["buttons"], "UiMainLobby.btnTapToPlay")) << lobby.dump();
    // One for the card at the start and one for the card on the return.
    EXPECT_EQ(Events(driver, "revenue").size(), 2u);
    EXPECT_EQ(lobby["faults"], 0);
}

TEST(BootTest, TheConsentFormIsAnsweredOnceForAllLaterStarts) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / fmt::format("tiptoe-boot-consent-{}", getpid());
    std::filesystem::remove_all(folder);
    playtest::Options options;
    options.dataDir = folder;
    {
        // Both drivers share the data folder, and the block ends the first before the second
        // starts. Declining is an answer too, and has to be remembered like a consent.
        playtest::Driver driver(options);
        Answer(driver, "ads nofill");
        Answer(driver, "run 0.3");
        Answer(driver, "tap Consent.decline");
        Answer(driver, "run 6");
        ExpectInTheMasterScene(driver);
    }
    {
        playtest::Driver driver(options);
        Answer(driver, "ads nofill");
        Answer(driver, "run 0.5");
        // At 0.3 s the first run already had its form up, so at 0.5 s it would show here as well.
        // With no ads to fill, no other card can take its place.
        EXPECT_EQ(Answer(driver, "state")["ad"], nullptr);
        Answer(driver, "run 6");
        ExpectInTheMasterScene(driver);
    }
    std::filesystem::remove_all(folder);
}

TEST(BootTest, MalformedSettingsAndRemoteValuesLeaveTheBootOnItsDefaults) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / fmt::format("tiptoe-boot-bad-files-{}", getpid());
    std::filesystem::remove_all(folder);
    // The folder must exist first: an ofstream into a missing one writes nothing and raises no
    // error.
    std::filesystem::create_directories(folder);
    // Both texts stop after a colon, so neither parses as a whole, although "graphics" before the
    // cut is a complete pair.
    std::ofstream(folder / "settings.json") << R"({"graphics": 5, "network": )";
    std::ofstream(folder / "remote-config.json") << R"({"remote_interstitial_capping": )";
    playtest::Options options;
    options.dataDir = folder;
    {
        playtest::Driver driver(options);
        Answer(driver, "ads nofill");
        Answer(driver, "run 0.3");
        Answer(driver, "tap Consent.accept");
        Answer(driver, "run 6");
        ExpectInTheMasterScene(driver);
        EXPECT_EQ(Log::CountRecent("settings.json"), 1);
        EXPECT_GE(Log::CountRecent("remote-config.json"), 1);
    }
    std::filesystem::remove_all(folder);
}

TEST(BootTest, TheAdPanelPaysARewardOnceAndLogsIt) {
    playtest::Options options;
    options.scene = "ad-panel";
    playtest::Driver driver(options);
    Answer(driver, "run 0.3");
    Answer(driver, "tap Consent.accept");
    Answer(driver, "run 1.5");
    Answer(driver, "tap AdsCanvas.ShowReward");
    EXPECT_EQ(Answer(driver, "state")["ad"], "rewarded");
    Answer(driver, "run 3.2");
    Answer(driver, "tap Ad.close");
    Answer(driver, "run 0.5");
    const Json state = Answer(driver, "state");
    int rewards = 0;
    for (const auto& text : state["texts"]) {
        const std::string line = text;
        // Counts occurrences and not labels, since one label may hold many log lines; a second
        // payment would show as a second match in the same text.
        for (size_t at = line.find("Rewarded at"); at != std::string::npos; at = line.find("Rewarded at", at + 1)) {
            ++rewards;
        }
    }
    EXPECT_EQ(rewards, 1);
}

}  // namespace
