#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "playtest/Driver.h"

namespace {

using Json = nlohmann::json;

Json Answer(playtest::Driver& driver, std::string_view line) {
    const Json answer = Json::parse(driver.Execute(line));
    EXPECT_TRUE(answer["ok"]) << line << ": " << answer.dump();
    return answer;
}

bool Has(const Json& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

/// The master scene is up, alone, with its lobby, and the splash has gone.
void ExpectInTheMasterScene(playtest::Driver& driver) {
    const Json state = Answer(driver, "state");
    EXPECT_TRUE(Has(state["buttons"], "UiMainLobby.btnTapToPlay")) << state.dump();
    EXPECT_FALSE(Has(state["texts"], "Loading...")) << state.dump();
    EXPECT_EQ(Log::CountRecent("Handing over to the master scene"), 1);
    int masters = 0;
    for (const Ref<Scene>& scene : Scenes::Open()) {
        EXPECT_NE(scene->Name(), "boot");
        masters += scene->BuildIndex() == 1;
    }
    EXPECT_EQ(masters, 1);
    EXPECT_EQ(state["faults"], 0);
}

TEST(BootTest, EveryWayTheFirstAdGoesHandsOverToTheMasterSceneOnce) {
    for (const char* fill : {"fill", "nofill", "fail"}) {
        SCOPED_TRACE(fill);
        playtest::Driver driver({});
        Answer(driver, fmt::format("ads {}", fill));
        Answer(driver, "run 0.3");
        const Json splash = Answer(driver, "state");
        EXPECT_EQ(splash["ad"], "consent");
        EXPECT_TRUE(Has(splash["texts"], "Tiptoe"));
        Answer(driver, "tap Consent.accept");
        Answer(driver, "run 1");
        if (std::string_view(fill) == "fill") {
            EXPECT_EQ(Answer(driver, "state")["ad"], "appOpen");
            Answer(driver, "run 0.5");
            Answer(driver, "tap Ad.close");
        } else {
            EXPECT_EQ(Answer(driver, "state")["ad"], nullptr);
        }
        Answer(driver, "run 6");
        ExpectInTheMasterScene(driver);
    }
}

TEST(BootTest, TheConsentFormIsAnsweredOnceForAllLaterStarts) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / fmt::format("tiptoe-boot-consent-{}", getpid());
    std::filesystem::remove_all(folder);
    playtest::Options options;
    options.dataDir = folder;
    {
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
    std::filesystem::create_directories(folder);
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
        for (size_t at = line.find("Rewarded at"); at != std::string::npos; at = line.find("Rewarded at", at + 1)) {
            ++rewards;
        }
    }
    EXPECT_EQ(rewards, 1);
}

}  // namespace
