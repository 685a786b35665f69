#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "core/level/LevelManager.h"
#include "engine/base/Faults.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/characters/Character.h"
#include "playtest/Driver.h"
#include "playtest/DriverSteps.h"

namespace {

using Json = nlohmann::json;
using DriverSteps::Answer;
using DriverSteps::Has;
using DriverSteps::RunUntilState;

class Breaks : public Component {
public:
    void OnFrame() override { throw std::runtime_error("broken on purpose"); }
};

/// Through the consent form and the app-open card, then play, to the point where the controls come on.
void StartFirstLevel(playtest::Driver& driver) {
    DriverSteps::ToTheLobby(driver, true);
    Answer(driver, "tap UiMainLobby.btnTapToPlay");
    ASSERT_EQ(RunUntilState(driver, "IN_GAME", 6)["state"], "IN_GAME");
    Answer(driver, "touch down 1 640 360");
    Answer(driver, "touch up 1 640 360");
    Answer(driver, "run 3");
}

TEST(BotTest, ReportsAFaultAndAScreenWithNothingToTapAsLinesOfTheirKind) {
    playtest::Options bare;
    bare.openScene = false;
    playtest::Driver driver(bare);
    Scenes::Define("broken", [](Scene& scene) { scene.AddRoot("Broken", {0, 0, 0}).Add<Breaks>(); });
    Scenes::Load("broken");
    const Json answer = Json::parse(driver.Execute("bot 31"));
    Faults::Clear();
    ASSERT_EQ(answer["violations"].size(), 2u) << answer.dump();
    EXPECT_EQ(answer["violations"][0].get<std::string>().rfind("fault: ", 0), 0u) << answer.dump();
    EXPECT_EQ(answer["violations"][1].get<std::string>().rfind("frozen: ", 0), 0u) << answer.dump();
}

TEST(BotTest, ALostLevelShowsItsScreenAndItsRetryComesBackToALobbyThatPlays) {
    playtest::Driver driver({});
    StartFirstLevel(driver);
    Answer(driver, "key L");
    const Json lost = RunUntilState(driver, "END_GAME", 10);
    ASSERT_EQ(lost["result"], "Lose") << lost.dump();
    Answer(driver, "run 1");
    const Json caught = Answer(driver, "state");
    EXPECT_TRUE(Has(caught["buttons"], "UiLose.btnRetry")) << caught.dump();

    Answer(driver, "tap UiLose.btnRetry");
    RunUntilState(driver, "LOBBY", 10);
    Answer(driver, "run 2");
    const Json again = Answer(driver, "state");
    EXPECT_EQ(again["state"], "LOBBY");
    EXPECT_TRUE(Has(again["buttons"], "UiMainLobby.btnTapToPlay")) << again.dump();
    EXPECT_EQ(again["faults"], 0);
}

TEST(BotTest, AWonFirstLevelShowsTheWinScreenAndTheSecondStartsWithTheSkinChoice) {
    playtest::Driver driver({});
    StartFirstLevel(driver);
    Answer(driver, "key K");
    ASSERT_EQ(RunUntilState(driver, "END_GAME", 10)["result"], "Win");
    Answer(driver, "run 4");
    const Json won = Answer(driver, "state");
    EXPECT_TRUE(Has(won["buttons"], "UiWin.btnCollectGold")) << won.dump();
    // From the win screen to the next lobby the bot finds its own way, and taps play there.
    Answer(driver, "bot 25");
    const Json next = Answer(driver, "state");
    EXPECT_EQ(next["displayLevel"], 2) << next.dump();
    EXPECT_EQ(next["faults"], 0);
}

TEST(BotTest, JumpsOverWhatHoldsTheBabyUpLowAndNotesItStuckBehindWhatIsHigh) {
    const struct {
        float height;
        bool out;
    } cases[] = {{0.6f, true}, {4, false}};
    for (const auto& c : cases) {
        playtest::Driver driver({});
        StartFirstLevel(driver);
        // Walls round the baby, across every way the bot steers by.
        const Vec3 at = LevelManager::Instance->player->Object().Position();
        for (const Vec3& side : {Vec3(1, 0, 0), Vec3(-1, 0, 0), Vec3(0, 0, 1), Vec3(0, 0, -1)}) {
            SceneObject& wall = SceneObject::Create("cage");
            wall.SetPosition(at + side * 2.5f + Vec3(0, c.height / 2, 0));
            wall.Add<BoxCollider>().size =
                glm::abs(Vec3(side.z, 0, side.x)) * 6.0f + glm::abs(side) * 0.5f + Vec3(0, c.height, 0);
        }
        const Json played = Answer(driver, "bot 30");
        const Vec3 now = LevelManager::Instance->player->Object().Position();
        EXPECT_EQ(std::hypot(now.x - at.x, now.z - at.z) > 3, c.out) << c.height << " high: " << played.dump();
        EXPECT_EQ(played["stuck"].size(), c.out ? 0u : 1u) << c.height << " high: " << played.dump();
        EXPECT_EQ(played["violations"], Json::array()) << played.dump();
    }
}

TEST(BotTest, LeavesANookOffTheWalkableMeshByAnotherWay) {
    playtest::Driver driver({});
    StartFirstLevel(driver);
    // Inside the swing's frame, between a leg and the seat: a nook too narrow for the walkable mesh, whose nearest
    // point lies past a gap the baby cannot pass, the way to the lesson's marker leading through it.
    const Ref<SceneObject> swing = LevelManager::Instance->Object().Root().Find("swing");
    ASSERT_TRUE(swing);
    const Vec3 nook = swing->Position() + swing->Rotation() * Vec3(-2.5f, 0.05f, 0.5f);
    const Ref<Character> me = LevelManager::Instance->player;
    me->SetPosition(nook);
    const Json played = Answer(driver, "bot 30");
    const Vec3 now = me->Object().Position();
    EXPECT_GT(std::hypot(now.x - nook.x, now.z - nook.z), 3) << played.dump();
    EXPECT_EQ(played["stuck"], Json::array()) << played.dump();
    EXPECT_EQ(played["violations"], Json::array()) << played.dump();
}

TEST(BotTest, WatchesARewardedCardToItsPayEvenInTurnsShorterThanTheCard) {
    playtest::Driver driver({});
    DriverSteps::ToTheLobby(driver, true);
    const int gold = Answer(driver, "state")["gold"];
    Answer(driver, "tap UiResources.earnCoinButton");
    Answer(driver, "run 0.3");
    // The bar offers free coins; running short of them is the shop's popup alone.
    const Json offer = Answer(driver, "state");
    EXPECT_FALSE(Has(offer["buttons"], "NotEnoughCoinPopup.rewardCoinButton")) << offer.dump();
    ASSERT_TRUE(Answer(driver, "tap PopupEarnCoin.rewardCoinButton")["ok"]) << offer.dump();
    ASSERT_EQ(Answer(driver, "state")["ad"], "rewarded");
    // Each turn of the bot is a new player at the card: it must not start the card's seconds over.
    for (int turn = 0; turn < 8 && Answer(driver, "state")["ad"] == "rewarded"; ++turn) Answer(driver, "bot 1");
    const Json after = Answer(driver, "state");
    EXPECT_EQ(after["ad"], nullptr) << after.dump();
    EXPECT_GT(after["gold"].get<int>(), gold) << after.dump();
}

TEST(BotTest, AnswersEveryPopupInTurnsShorterThanItTakesToReadOne) {
    // Each turn of the bot is the same player at the screen: half a second at a time it still gets on. The break
    // lets its buttons act only once its reel has stopped.
    const char* const popups[] = {"AdsPopupIngame",     "SkinRewardUI",  "WeaponRewardUI",     "PopupGDPR",
                                  "NotEnoughCoinPopup", "PopupChestKey", "PopupRewardEndGame", "LuckyWheel",
                                  "UISetting",          "NewShopUI",     "NewBackpackUI",      "UILevelChooser",
                                  "PopupShowRewards",   "PopupEarnCoin", "PopupHide",          "PopupChooseSkin",
                                  "PopupChooseRole",    "UIPopup",       "PopupDialogCanvas"};
    playtest::Driver driver({});
    Answer(driver, "bot 8");
    for (const char* popup : popups) {
        // Past the card that the last answer may have brought up.
        for (int turn = 0; turn < 40 && !Answer(driver, "state")["ad"].is_null(); ++turn) Answer(driver, "bot 0.5");
        Answer(driver, fmt::format("open {}", popup));
        const auto shown = [&driver, popup] {
            const Json state = Answer(driver, "state");
            return std::any_of(state["buttons"].begin(), state["buttons"].end(), [popup](const Json& button) {
                return button.get<std::string>().starts_with(std::string(popup) + ".");
            });
        };
        const Json opened = DriverSteps::RunUntil(
            driver, [&shown](const Json&) { return shown(); }, 5);
        EXPECT_TRUE(shown()) << popup << " does not show: " << opened.dump();
        int turns = 0;
        for (; turns < 40 && shown(); ++turns) {
            const Json played = Answer(driver, "bot 0.5");
            ASSERT_EQ(played["violations"], Json::array()) << popup << ": " << played.dump();
        }
        EXPECT_FALSE(shown()) << popup << " after " << turns << " turns: " << Answer(driver, "state").dump();
    }
}

TEST(BotTest, PlaysTheFirstLevelToAWinFromAFreshSave) {
    playtest::Driver driver({});
    const Json played = Answer(driver, "bot 120");
    EXPECT_GE(played["wins"], 1) << played.dump();
    EXPECT_EQ(played["violations"], Json::array()) << played.dump();
    EXPECT_EQ(played["faults"], 0);
}

TEST(BotTest, AfterTheMonkeyTheGameStillPlaysAndTheBotFinishesALevel) {
    playtest::Options options;
    options.seed = 5;
    playtest::Driver driver(options);
    const Json monkeyed = Answer(driver, "monkey 60");
    EXPECT_EQ(monkeyed["violations"], Json::array()) << monkeyed.dump();
    // Every finger it put down has been lifted.
    EXPECT_TRUE(Input::Touches().empty());
    const Json played = Answer(driver, "bot 150");
    EXPECT_GE(played["wins"].get<int>() + played["losses"].get<int>(), 1) << played.dump();
    EXPECT_EQ(played["violations"], Json::array()) << played.dump();
    EXPECT_EQ(played["faults"], 0);
}

}  // namespace
