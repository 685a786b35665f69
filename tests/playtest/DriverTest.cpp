/*
 * Sends text commands to a playtest driver and checks the JSON it answers. Tests that need their
 * own content turn off the opening scene, define and load one through Scenes, then step the driver
 * before asking about it. Scenes and Faults are reached by static calls, outside the driver.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/base/Faults.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiKit.h"
#include "engine/ui/UiSystem.h"
#include "playtest/Driver.h"

namespace {

using Json = nlohmann::json;

class Breaks : public Component {
public:
    void OnFrame() override { throw std::runtime_error("broken on purpose"); }
};

// Parsing throws on an empty string, so a line that gets no answer must go to Execute directly.
Json Answer(playtest::Driver& driver, std::string_view line) {
    return Json::parse(driver.Execute(line));
}

/// For tests that build their own scene: no boot.
playtest::Options Bare() {
    playtest::Options options;
    options.openScene = false;
    return options;
}

TEST(DriverTest, AnswersEveryCommandWithOkAndFaults) {
    playtest::Driver driver({});
    EXPECT_EQ(Answer(driver, "state")["state"], "BOOT");
    EXPECT_TRUE(Answer(driver, "run 0.5")["stepMs"].is_number());

    struct Refused {
        const char* line;
        const char* error;
    };
    // Each error quotes the word at fault: "run soon" is no number, while "run -1" parses but is
    // refused as a time.
    for (const Refused& refused :
         {Refused{"dance", "no such command: dance"}, Refused{"run soon", "not a number: soon"},
          Refused{"run -1", "not a time in seconds: -1"}, Refused{"key F13", "no such key: F13"},
          Refused{"touch press 1 2 3", "not down, move or up: press"}}) {
        const Json answer = Answer(driver, refused.line);
        EXPECT_FALSE(answer["ok"]) << refused.line;
        EXPECT_EQ(answer["error"], refused.error) << refused.line;
        // A refused command is reported in its answer and doesn't count as a fault.
        EXPECT_EQ(answer["faults"], 0);
    }
    EXPECT_TRUE(driver.Execute("   ").empty());
}

TEST(DriverTest, CountsFaultsAndFindsComponentsByClass) {
    playtest::Driver driver(Bare());
    Scenes::Define("room", [](Scene& scene) { scene.AddRoot("Broken", {1, 2, 3}).Add<Breaks>(); });
    Scenes::Load("room");
    driver.Step(1);
    const Json found = Answer(driver, "find Breaks");
    EXPECT_EQ(found["found"], Json::array({Json::array({1.0, 2.0, 3.0})}));
    // One throw would give one fault; more than five shows that OnFrame is still called after it
    // has thrown.
    EXPECT_GT(Answer(driver, "run 0.1")["faults"], 5);
    Faults::Clear();
}

}  // namespace

namespace {

/// Stands for a screen that holds its button in a field.
class UiFakeLobby : public Component {};

TEST(DriverTest, TapsButtonsByTheirHoldersAndListsThemWithTheTexts) {
    playtest::Driver driver(Bare());
    int plays = 0;
    Scenes::Define("lobby", [&plays](Scene&) {
        SceneObject& canvas = UiSystem::CreateCanvas("Lobby", 0);
        UiFakeLobby& lobby = canvas.Add<UiFakeLobby>();
        Button& play = UiKit::BigButton(canvas, "Play", "Play");
        // The holder's class and this field name make the name that commands use:
        // UiFakeLobby.btnPlay.
        play.NameBy(lobby, "btnPlay");
        play.onClick.Subscribe(&lobby, [&plays] { ++plays; });
    });
    Scenes::Load("lobby");
    driver.Step(2);

    const Json state = Answer(driver, "state");
    EXPECT_EQ(state["buttons"], Json::array({"UiFakeLobby.btnPlay"}));
    EXPECT_EQ(state["texts"], Json::array({"Play"}));
    EXPECT_TRUE(Answer(driver, "tap UiFakeLobby.btnPlay")["ok"]);
    // No step comes between, so the click has reached its subscriber by the time the tap is
    // answered.
    EXPECT_EQ(plays, 1);
    const Json refused = Answer(driver, "tap UiFakeLobby.btnShop");
    EXPECT_FALSE(refused["ok"]);
    EXPECT_EQ(Answer(driver, "stick 1 0")["error"], "there is no movement stick on screen");
}

}  // namespace
