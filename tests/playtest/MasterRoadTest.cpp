#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/GameLayers.h"
#include "core/flow/GameManager.h"
#include "core/joysticks/JumpJoystick.h"
#include "core/level/LevelManager.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/UiImage.h"
#include "playtest/Driver.h"
#include "playtest/DriverSteps.h"

namespace {

using Json = nlohmann::json;
using DriverSteps::Answer;
using DriverSteps::Has;
using DriverSteps::RunUntilButton;
using DriverSteps::RunUntilState;

/// From a fresh save through the splash, the consent form and the app-open card to the lobby of level 1.
Json ReachLobby(playtest::Driver& driver) {
    Answer(driver, "ads fill");
    Answer(driver, "run 0.3");
    EXPECT_EQ(Answer(driver, "state")["ad"], "consent");
    Answer(driver, "tap Consent.accept");
    Answer(driver, "run 1.5");
    EXPECT_EQ(Answer(driver, "state")["ad"], "appOpen");
    Answer(driver, "tap Ad.close");
    // The level scene is built a slice a frame, and a slow build (under the sanitizers) takes more frames.
    return RunUntilButton(driver, "UiMainLobby.btnTapToPlay", 60);
}

TEST(MasterRoadTest, AFreshStartComesToTheLobbyOfTheFirstLevelWithTheControlsOff) {
    playtest::Driver driver({});
    const Json lobby = ReachLobby(driver);
    EXPECT_EQ(lobby["state"], "LOBBY") << lobby.dump();
    EXPECT_EQ(lobby["level"], 1);
    EXPECT_EQ(lobby["displayLevel"], 1);
    EXPECT_EQ(lobby["scene"], 2);
    EXPECT_EQ(lobby["gold"], 300);
    EXPECT_EQ(lobby["ad"], nullptr);
    EXPECT_TRUE(Has(lobby["buttons"], "UiMainLobby.btnTapToPlay")) << lobby.dump();
    EXPECT_TRUE(Has(lobby["texts"], "LEVEL 1")) << lobby.dump();
    // The stick and the jump button neither show nor take touches in the lobby; the splash has gone.
    EXPECT_FALSE(Has(lobby["buttons"], "JumpJoystick.button")) << lobby.dump();
    EXPECT_FALSE(Has(lobby["texts"], "Jump")) << lobby.dump();
    EXPECT_FALSE(Has(lobby["texts"], "Loading...")) << lobby.dump();
    EXPECT_EQ(lobby["faults"], 0);
}

/// The level's own characters come only once play starts: until then figures of its babies and its thief fill the
/// lobby's picture, on a wide screen and on a tall one, in the open where nothing stands between them and the view,
/// and they are gone once the level is played. Over the houses and the park a wall may hide some from one side.
TEST(MasterRoadTest, EveryLobbyShowsFiguresUntilPlayStarts) {
    struct Case {
        int level;
        int seenAtLeast;
    };
    // The front garden, the cottage, the playground and the big house.
    for (const Case& c : {Case{1, 3}, Case{2, 2}, Case{3, 2}, Case{4, 2}}) {
        for (const Vec2Int& size : {Vec2Int{1280, 720}, Vec2Int{720, 1280}}) {
            SCOPED_TRACE(fmt::format("level {}, {}x{}", c.level, size.x, size.y));
            playtest::Driver driver({.size = size});
            DriverSteps::SaveAtLevel(c.level);
            ReachLobby(driver);
            // Once the camera has settled on the lobby's view.
            Answer(driver, "run 2");
            const Ref<Camera> camera = Camera::Main();
            ASSERT_TRUE(camera);
            const Json posed = Answer(driver, "find Animator")["found"];
            int seen = 0;
            for (const Json& at : posed) {
                const Vec3 chest = Vec3(at[0], at[1], at[2]) + kUp * 1.5f;
                const Vec3 view = camera->WorldToViewportPoint(chest);
                const bool framed = view.z > 0 && view.x > 0 && view.x < 1 && view.y > 0 && view.y < 1;
                seen +=
                    framed && !Physics::Linecast(camera->Object().Position(), chest, LayerMask::Of(Layers::kDefault));
            }
            EXPECT_GE(seen, c.seenAtLeast) << posed.dump();

            DriverSteps::TapPlay(driver);
            const Json playing = RunUntilState(driver, "IN_GAME", 10);
            ASSERT_EQ(playing["state"], "IN_GAME") << playing.dump();
            Answer(driver, "run 0.5");
            const Json inPlay = Answer(driver, "find Animator")["found"];
            for (const Json& at : inPlay) {
                for (const Json& lobby : posed) {
                    EXPECT_GT(glm::distance(Vec3(at[0], at[1], at[2]), Vec3(lobby[0], lobby[1], lobby[2])), 0.5f)
                        << "a lobby figure still stands at " << lobby.dump();
                }
            }
            EXPECT_EQ(playing["faults"], 0);
        }
    }
}

TEST(MasterRoadTest, PlayWinAndLoseEachEndOnTheirScreenAndTheLobbyComesBack) {
    for (const char* key : {"K", "L"}) {
        SCOPED_TRACE(key);
        playtest::Driver driver({});
        ReachLobby(driver);
        const Ref<GameManager> game = GameManager::Instance;
        ASSERT_TRUE(game && game->currentLevelManager);
        if (game->currentLevelManager->charactersContainer.characters.empty()) {
            GTEST_SKIP() << "the level scene holds no character templates to play with";
        }
        Answer(driver, "tap UiMainLobby.btnTapToPlay");
        const Json playing = RunUntilState(driver, "IN_GAME", 6);
        ASSERT_EQ(playing["state"], "IN_GAME") << playing.dump();
        // The first run's tutorial hides the controls until the first touch; then they come on once the camera
        // has blended from the lobby's framing to behind the player.
        Answer(driver, "touch down 1 640 360");
        Answer(driver, "touch up 1 640 360");
        Answer(driver, "run 3");
        const Json settled = Answer(driver, "state");
        EXPECT_TRUE(Has(settled["buttons"], "JumpJoystick.button")) << settled.dump();
        // The jump button keeps a picture whether it is held or not (Space holds it).
        for (const Ref<JumpJoystick>& jump : Scenes::FindAll<JumpJoystick>()) {
            ASSERT_TRUE(jump->jumpBg);
            EXPECT_TRUE(jump->jumpBg->sprite.texture) << "released";
            Input::SetKey(Key::Space, true);
            Answer(driver, "run 0.1");
            EXPECT_TRUE(jump->jumpBg->sprite.texture) << "held";
            Input::SetKey(Key::Space, false);
            Answer(driver, "run 0.1");
        }
        Answer(driver, "stick 0.6 1");
        Answer(driver, "run 1");
        Answer(driver, "stick 0 0");
        Answer(driver, fmt::format("key {}", key));
        const Json ended = RunUntilState(driver, "END_GAME", 10);
        ASSERT_EQ(ended["state"], "END_GAME") << ended.dump();
        EXPECT_EQ(ended["result"], std::string_view(key) == "K" ? "Win" : "Lose");
        EXPECT_FALSE(Has(ended["buttons"], "JumpJoystick.button")) << ended.dump();
        // The result's own screen, whose button leads back to a lobby: the next level's after a win.
        const bool won = std::string_view(key) == "K";
        const std::string onward = won ? "UiWin.btnCollectGold" : "UiLose.btnRetry";
        const Json shown = RunUntilButton(driver, onward, 6);
        ASSERT_TRUE(Has(shown["buttons"], onward)) << shown.dump();
        Answer(driver, "tap " + onward);
        // A win offers the next skin on the way, which the player passes up.
        if (won && Has(RunUntilButton(driver, "SkinRewardUI.skipButton", 3)["buttons"], "SkinRewardUI.skipButton")) {
            Answer(driver, "tap SkinRewardUI.skipButton");
        }
        const Json back = RunUntilState(driver, "LOBBY", 15);
        EXPECT_EQ(back["state"], "LOBBY") << back.dump();
        EXPECT_EQ(back["displayLevel"], won ? 2 : 1);
        const Json ready = RunUntilButton(driver, "UiMainLobby.btnTapToPlay", 6);
        EXPECT_TRUE(Has(ready["buttons"], "UiMainLobby.btnTapToPlay")) << ready.dump();
        EXPECT_EQ(ready["faults"], 0);
    }
}

TEST(MasterRoadTest, TheSecondLevelAsksForASkinAndThenPlaysInTheCottage) {
    playtest::Driver driver({});
    // A save that has won the first level; the game reads it once the master scene starts.
    KeyValueStore::Current().SetString("DataLevel", R"({"level":2,"isKeyCollected":false,"displayLevel":2})");
    const Json lobby = ReachLobby(driver);
    ASSERT_EQ(lobby["state"], "LOBBY") << lobby.dump();
    EXPECT_EQ(lobby["scene"], 3);
    Answer(driver, "tap UiMainLobby.btnTapToPlay");
    Answer(driver, "run 0.5");
    const Json choosing = Answer(driver, "state");
    EXPECT_EQ(choosing["state"], "CHOOSE_SKIN");
    ASSERT_TRUE(Has(choosing["buttons"], "PopupChooseSkin.btnNoThanks")) << choosing.dump();
    Answer(driver, "tap PopupChooseSkin.btnNoThanks");
    const Json playing = RunUntilState(driver, "IN_GAME", 6);
    EXPECT_EQ(playing["state"], "IN_GAME") << playing.dump();
    EXPECT_FALSE(Has(playing["buttons"], "PopupChooseSkin.btnNoThanks")) << playing.dump();
    EXPECT_EQ(playing["faults"], 0);
}

/// The driver walks the user by the stick and turns the camera by the look pad, as a finger would, and says when
/// it cannot.
TEST(MasterRoadTest, GotoWalksThereByTheStickAndFaceTurnsTheCamera) {
    playtest::Driver driver({});
    ReachLobby(driver);
    Answer(driver, "tap UiMainLobby.btnTapToPlay");
    ASSERT_EQ(RunUntilState(driver, "IN_GAME", 6)["state"], "IN_GAME");
    Answer(driver, "face 0 6 26");
    const Json start = Answer(driver, "find Player");
    ASSERT_EQ(start["found"].size(), 1u);
    const float x = start["found"][0][0], z = start["found"][0][2];
    Answer(driver, fmt::format("goto {} 0 {}", x + 4, z + 8));
    const Json there = Answer(driver, "find Player");
    EXPECT_NEAR(there["found"][0][0].get<float>(), x + 4, 1.5f);
    EXPECT_NEAR(there["found"][0][2].get<float>(), z + 8, 1.5f);
    const Json nowhere = Json::parse(driver.Execute("goto 900 0 900"));
    EXPECT_FALSE(nowhere["ok"]) << nowhere.dump();
}

}  // namespace
