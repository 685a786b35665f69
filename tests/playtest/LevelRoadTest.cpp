#include <gtest/gtest.h>

#include <fmt/ranges.h>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string_view>

#include "combat/characters/Enemy.h"
#include "combat/guns/HitBox.h"
#include "combat/guns/PlayerAction.h"
#include "combat/guns/Weapon.h"
#include "combat/spots/TowerSpot.h"
#include "core/GameLayers.h"
#include "core/camera/CameraController.h"
#include "core/level/LevelManager.h"
#include "engine/animation/Animator.h"
#include "engine/base/TypeName.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/FramingCamera.h"
#include "engine/camera/FreeLookCamera.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Canvas.h"
#include "gameplay/ai/CharacterBehaviour.h"
#include "gameplay/ai/MoverFSM.h"
#include "gameplay/characters/Character.h"
#include "gameplay/characters/Futon.h"
#include "gameplay/disguise/Transformation.h"
#include "gameplay/panel/UiInteractInput.h"
#include "gameplay/trackers/Warning.h"
#include "playtest/Bot.h"
#include "playtest/Driver.h"
#include "playtest/DriverSteps.h"
#include "playtest/Watch.h"
#include "screens/radar/UIRadar.h"

namespace {

using Json = nlohmann::json;
using DriverSteps::Answer;
using DriverSteps::Has;
using DriverSteps::RunUntil;
using DriverSteps::RunUntilButton;
using DriverSteps::RunUntilState;

/// Whether a button says no, next or close to an offer, a card or a form that stands in the way.
bool Onward(const std::string& button) {
    for (const char* ending : {".skipButton", ".btnNoThanks", ".btnClose", ".btnNo"}) {
        const std::string_view tail(ending);
        if (button.size() > tail.size() && button.compare(button.size() - tail.size(), tail.size(), tail) == 0) {
            return true;
        }
    }
    return button == "Consent.accept" || button == "Ad.close";
}

/// Through whatever stands before the lobby's play button (the consent form, the cards of ads, the offers after a
/// win), passed as a player in a hurry passes them.
Json ReachLobby(playtest::Driver& driver) {
    Answer(driver, "ads fill");
    Json state = Answer(driver, "state");
    for (int i = 0; i < 240 && !Has(state["buttons"], "UiMainLobby.btnTapToPlay"); ++i) {
        for (const Json& button : state["buttons"]) {
            if (Onward(button)) {
                Answer(driver, fmt::format("tap {}", button.get<std::string>()));
                break;
            }
        }
        Answer(driver, "run 0.25");
        state = Answer(driver, "state");
    }
    EXPECT_TRUE(Has(state["buttons"], "UiMainLobby.btnTapToPlay")) << state.dump();
    return state;
}

/// Play, no new look, and the first touch that the hint asks for, which brings the controls on.
void StartLevel(playtest::Driver& driver) {
    DriverSteps::TapPlay(driver);
    const Json hint = RunUntil(
        driver, [](const Json& state) { return Has(state["texts"], "Touch and drag to move"); }, 8);
    ASSERT_EQ(hint["state"], "IN_GAME") << hint.dump();
    Answer(driver, "touch down 1 640 360");
    Answer(driver, "touch up 1 640 360");
    const Json ready = RunUntilButton(driver, "JumpJoystick.button", 6);
    ASSERT_TRUE(Has(ready["buttons"], "JumpJoystick.button")) << ready.dump();
}

/// A data folder of the test's own, which outlives one driver so that the game can be started again on it.
class SaveFolder {
public:
    SaveFolder() {
        path_ = std::filesystem::temp_directory_path() /
                fmt::format("level-road-{}-{}", ::testing::UnitTest::GetInstance()->current_test_info()->name(),
                            std::chrono::steady_clock::now().time_since_epoch().count());
        std::filesystem::create_directories(path_);
    }
    ~SaveFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& Path() const { return path_; }

    /// "name level" of every event line, in order.
    std::vector<std::string> Events() const {
        std::vector<std::string> events;
        std::ifstream file(path_ / "events.jsonl");
        for (std::string line; std::getline(file, line);) {
            const Json entry = Json::parse(line, nullptr, false);
            if (entry.is_discarded() || entry["kind"] != "event") continue;
            const Json& params = entry["params"];
            const std::string level = params.contains("level") ? params["level"].dump() : "";
            events.push_back(entry["name"].get<std::string>() + " " + level);
        }
        return events;
    }

private:
    std::filesystem::path path_;
};

/// A save that has won the first level, as the win writes it.
void PastTheLesson() {
    KeyValueStore::Current().SetString("DataLevel", R"({"level":2,"isKeyCollected":false,"displayLevel":2})");
}

/// Fights as a player with the gun does: walks towards the nearest thief until it stands in plain view, turns the
/// camera on it with the look pad so that the gun fires by itself, and backs away by the stick when it comes close.
class Fighter {
public:
    /// A thief reaches out for anyone within a box 24 units wide; the gun's line reaches 40.
    static constexpr float kNear = 18;
    static constexpr float kFar = 26;

    explicit Fighter(playtest::Driver& driver) : driver_(driver), hands_(driver, watch_, 1) {}

    /// A tenth of a second of the fight; false when no thief is left.
    bool Step() {
        PassBreaks();
        const Ref<LevelManager> level = LevelManager::Instance;
        if (!level || !level->player || !level->player->Face()) return false;
        const Vec3 at = level->player->Object().Position();
        Ref<Enemy> thief;
        float best = kInfinity;
        for (const Ref<Enemy>& enemy : level->Enemies) {
            const float d = glm::distance(enemy->Object().Position(), at);
            if (enemy->IsAlive() && d < best) {
                best = d;
                thief = enemy;
            }
        }
        if (!thief) return false;
        const Vec3 face = level->player->Face()->Position();
        const Vec3 chest = thief->Object().Position() + Vec3(0, 1.4f, 0);
        const Ray sight{face, glm::normalize(chest - face)};
        const std::optional<RaycastHit> hit =
            Physics::Raycast(sight, 40, LayerMask::Of(Layers::kDefault, Layers::kHitBox));
        const Ref<HitBox> box = hit && hit->collider ? hit->collider->Object().Get<HitBox>() : nullptr;
        const Vec3 away = Away(level->Enemies, at);

        if (!box || box->enemy != thief) {
            if (best < kNear) {
                Push(away);
                Answer(driver_, "run 0.1");
            } else {
                Answer(driver_, "stick 0 0");
                hands_.WalkTo(thief->Object().Position(), kNear, 0.1);
            }
            return true;
        }
        if (best < kNear) {
            Push(away);
        } else if (best > kFar) {
            Push(-away);
        } else {
            Answer(driver_, "stick 0 0");
        }
        const Ref<Camera> camera = Camera::Main();
        hands_.FaceTowards(camera->Object().Position() + (chest - face), 0.1);
        return true;
    }

    /// A tenth of a second away from every thief near enough to reach for the baby; still when none is.
    void Evade() {
        PassBreaks();
        const Ref<LevelManager> level = LevelManager::Instance;
        if (!level || !level->player) return;
        const Vec3 at = level->player->Object().Position();
        bool near = false;
        for (const Ref<Enemy>& thief : level->Enemies) {
            near = near || (thief->IsAlive() && glm::distance(thief->Object().Position(), at) < kNear + 4);
        }
        if (near) {
            Push(Away(level->Enemies, at));
        } else {
            Answer(driver_, "stick 0 0");
        }
        Answer(driver_, "run 0.1");
    }

    /// Now and then, says no to the break that stops the play, and closes its card.
    void PassBreaks() {
        if (++steps_ % 10 != 0) return;
        const Json state = Answer(driver_, "state");
        for (const char* button : {"AdsPopupIngame.btnNo", "Ad.close"}) {
            if (Has(state["buttons"], button)) Answer(driver_, fmt::format("tap {}", button));
        }
    }

    /// The way across the open floor that keeps farthest from every thief.
    static Vec3 Away(const std::vector<Ref<Enemy>>& thieves, Vec3 at) {
        Vec3 best(0, 0, 1);
        float score = -kInfinity;
        for (int i = 0; i < 16; ++i) {
            const float angle = i * 2 * static_cast<float>(M_PI) / 16;
            const Vec3 way(std::sin(angle), 0, std::cos(angle));
            NavHit edge;
            // Along the floor as far as it goes, up to a few strides.
            const Vec3 to = NavMesh::Raycast(at, at + way * 8.0f, edge) ? edge.position : at + way * 8.0f;
            float nearest = kInfinity;
            for (const Ref<Enemy>& thief : thieves) {
                if (thief->IsAlive()) nearest = std::min(nearest, glm::distance(to, thief->Object().Position()));
            }
            const float open = glm::distance(to, at);
            if (nearest + open > score) {
                score = nearest + open;
                best = way;
            }
        }
        return best;
    }

    /// Holds the stick towards that way across the ground, as the camera looks.
    void Push(Vec3 way) {
        const Vec3 forward = Camera::Main()->Object().Forward();
        const float turn = std::atan2(way.x, way.z) - std::atan2(forward.x, forward.z);
        Answer(driver_, fmt::format("stick {:.3f} {:.3f}", std::sin(turn), std::cos(turn)));
    }

private:
    playtest::Driver& driver_;
    playtest::Watch watch_;
    playtest::Bot hands_;
    int steps_ = 0;
};

/// The user's character by the state's manual bit.
Json User(const Json& state) {
    for (const Json& character : state["characters"]) {
        if (character["role"].get<int>() & 4) return character;
    }
    return {};
}

/// Walks by the stick into the nearest thief's reach and lets it catch the baby; then runs on until the result shows.
Json BeCaught(playtest::Driver& driver) {
    playtest::Watch watch;
    playtest::Bot hands(driver, watch, 1);
    Json state = Answer(driver, "state");
    for (int i = 0; i < 240 && User(state)["alive"] == true; ++i) {
        const Ref<LevelManager> level = LevelManager::Instance;
        if (!level || !level->player || level->Enemies.empty()) break;
        const Vec3 at = level->player->Object().Position();
        Vec3 nearest = level->Enemies.front()->Object().Position();
        for (const Ref<Enemy>& enemy : level->Enemies) {
            const Vec3 p = enemy->Object().Position();
            if (glm::distance(p, at) < glm::distance(nearest, at)) nearest = p;
        }
        hands.WalkTo(nearest, 1, 0.25);
        state = Answer(driver, "state");
    }
    EXPECT_EQ(User(state)["alive"], false) << state.dump();
    return RunUntilState(driver, "END_GAME", 15);
}

/// Takes the win's coins and comes back to the lobby; answers the coins paid, which are the ones the button offers.
int CollectTheWin(playtest::Driver& driver) {
    // A break's ad may fall due before the win shows, however long the level took: it is closed.
    Json shown = Answer(driver, "state");
    for (int i = 0; i < 32 && !Has(shown["buttons"], "UiWin.btnCollectGold"); ++i) {
        if (Has(shown["buttons"], "Ad.close")) Answer(driver, "tap Ad.close");
        Answer(driver, "run 0.25");
        shown = Answer(driver, "state");
    }
    EXPECT_TRUE(Has(shown["buttons"], "UiWin.btnCollectGold")) << shown.dump();
    int offered = -1;
    for (const Json& text : shown["texts"]) {
        std::sscanf(text.get<std::string>().c_str(), "COLLECT %d", &offered);
    }
    const int before = shown["gold"];
    Answer(driver, "tap UiWin.btnCollectGold");
    // The break's card may come between.
    const Json lobby = ReachLobby(driver);
    EXPECT_EQ(lobby["state"], "LOBBY") << lobby.dump();
    const int paid = lobby["gold"].get<int>() - before;
    EXPECT_EQ(paid, offered) << shown.dump();
    return paid;
}

/// The lobby that a new start on the folder comes to.
Json StartAgain(const SaveFolder& folder) {
    playtest::Driver driver({.dataDir = folder.Path()});
    Json lobby = ReachLobby(driver);
    EXPECT_EQ(lobby["faults"], 0);
    return lobby;
}

/// The minimap is on the screen.
bool Shown(const Ref<Quenda::UIRadar>& radar) {
    return radar->Object().IsActiveInHierarchy() && radar->Object().LocalScale().x > 0;
}

/// Whether `wanted` comes in `events` in its order, other events between.
bool InOrder(const std::vector<std::string>& events, const std::vector<std::string>& wanted) {
    size_t next = 0;
    for (const std::string& event : events) {
        if (next < wanted.size() && event == wanted[next]) ++next;
    }
    return next == wanted.size();
}

/// The combat lesson by its steps, then the second level by felling its three thieves with the gun: each win pays,
/// moves the level on and is logged, and a new start on the same folder finds it all.
TEST(LevelRoadTest, FromAFreshSaveTwoLevelsAreWonByTouchAndANewStartFindsThemWon) {
    SaveFolder folder;
    int gold = 0;
    {
        playtest::Driver driver({.dataDir = folder.Path()});
        const Json first = ReachLobby(driver);
        ASSERT_EQ(first["displayLevel"], 1);
        playtest::Watch watch;
        playtest::Bot hands(driver, watch, 1);
        // The lesson: to its marker, the thief shown, the shots that bring the tower's place, the tower.
        StartLevel(driver);
        hands.WalkTo({0, 0, -8}, 2, 20);
        Answer(driver, "touch down 1 320 410");
        Answer(driver, "touch up 1 320 410");
        std::vector<Ref<TowerSpot>> spots;
        for (int i = 0; i < 80 && spots.empty(); ++i) {
            Answer(driver, "run 0.25");
            spots = Scenes::FindAll<TowerSpot>();
        }
        ASSERT_EQ(spots.size(), 1u);
        hands.WalkTo(spots[0]->Object().Position(), 0.6f, 20);
        const Json lesson = RunUntilState(driver, "END_GAME", 40);
        ASSERT_EQ(lesson["result"], "Win") << lesson.dump();
        EXPECT_GT(CollectTheWin(driver), 0);

        const Json second = Answer(driver, "state");
        EXPECT_EQ(second["displayLevel"], 2);
        EXPECT_EQ(second["scene"], 3);
        StartLevel(driver);
        // A thief that the gun hits turns on the baby; the felling and its win are proved here, not the escape.
        for (const Ref<Enemy>& thief : LevelManager::Instance->Enemies) thief->CanKill = false;
        Fighter fighter(driver);
        for (int i = 0; i < 1300 && playtest::GameStateNow() == "IN_GAME" && fighter.Step(); ++i) {
        }
        const Ref<LevelManager> level = LevelManager::Instance;
        ASSERT_TRUE(level);
        EXPECT_TRUE(level->Enemies.empty());
        EXPECT_GT(level->timeRemainToPlay, 0) << "the time ran out first";
        const Json won = RunUntilState(driver, "END_GAME", 5);
        EXPECT_EQ(won["result"], "Win") << won.dump();
        const int paid = CollectTheWin(driver);
        EXPECT_GT(paid, 0);
        const Json third = Answer(driver, "state");
        EXPECT_EQ(third["displayLevel"], 3);
        EXPECT_TRUE(Has(third["texts"], "LEVEL 3")) << third.dump();
        gold = third["gold"];
        EXPECT_EQ(third["faults"], 0);
    }
    EXPECT_TRUE(InOrder(folder.Events(), {"level_start 1", "level_win 1", "level_start 2", "level_win 2"}))
        << fmt::format("{}", fmt::join(folder.Events(), ", "));
    const Json again = StartAgain(folder);
    EXPECT_EQ(again["displayLevel"], 3);
    EXPECT_EQ(again["gold"], gold);
}

/// Caught: carried in the thief's arms and laid on a futon it lays down, with the lose screen over it; the revive
/// frees the baby for the whole time again, and living through it wins the level.
TEST(LevelRoadTest, ACaughtBabyIsLaidOnAFutonAndARevivedOneWinsWhenTheTimeIsUp) {
    SaveFolder folder;
    int gold = 0;
    {
        playtest::Driver driver({.dataDir = folder.Path()});
        PastTheLesson();
        const int before = ReachLobby(driver)["gold"];
        StartLevel(driver);
        const Json lost = BeCaught(driver);
        ASSERT_EQ(lost["state"], "END_GAME") << lost.dump();
        EXPECT_EQ(lost["result"], "Lose");
        // The thief carries on to lay the baby down.
        const Ref<LevelManager> level = LevelManager::Instance;
        ASSERT_TRUE(level && level->player);
        Answer(driver, "run 3");
        const std::vector<Ref<Futon>> futons = Scenes::FindAll<Futon>();
        ASSERT_EQ(futons.size(), 1u);
        const Vec3 bed =
            futons[0]->BabyTransform() ? futons[0]->BabyTransform()->Position() : futons[0]->Object().Position();
        EXPECT_LT(glm::distance(level->player->Object().Position(), bed), 0.5f);
        EXPECT_FALSE(level->player->Object().Parent()) << "still in the thief's arms";
        // The view has swung round from behind the thief, whose back hid the baby, to where both show.
        const Ref<CameraController> gameplay = CameraController::Instance();
        ASSERT_TRUE(gameplay && gameplay->CameraBrain);
        const Ref<VirtualCamera> shown = gameplay->CameraBrain->ActiveVirtualCamera();
        const Ref<FramingCamera> ending = shown ? shown->Object().Get<FramingCamera>() : nullptr;
        ASSERT_TRUE(ending);
        ASSERT_EQ(ending->subjects.size(), 2u);
        const Ref<SceneObject> thief = ending->facing;
        ASSERT_TRUE(thief && thief != Ref<SceneObject>(&level->player->Object()));
        const Vec3 eye = gameplay->CameraBrain->Object().Position();
        const Vec3 baby = level->player->Object().Position() + kUp * 0.5f;
        const std::optional<RaycastHit> seen = Physics::Raycast(
            {eye, glm::normalize(baby - eye)}, glm::distance(eye, baby), LayerMask::Of(Layers::kPlayer));
        EXPECT_FALSE(seen && seen->collider && &seen->collider->Object() == &*thief) << "the thief stands in the way";
        const Json screen = Answer(driver, "state");
        EXPECT_TRUE(Has(screen["texts"], "CAUGHT!")) << screen.dump();
        ASSERT_TRUE(Has(screen["buttons"], "UiLose.btnSkipLevel")) << screen.dump();
        EXPECT_TRUE(Has(screen["buttons"], "UiLose.btnRetry")) << screen.dump();
        EXPECT_EQ(screen["gold"], before);
        // The minimap goes with the HUD, from under the title.
        const Ref<Quenda::UIRadar> radar = Quenda::UIRadar::Instance();
        ASSERT_TRUE(radar);
        EXPECT_FALSE(Shown(radar));

        // The revive, for a video watched to its reward.
        Answer(driver, "tap UiLose.btnSkipLevel");
        Answer(driver, "run 0.5");
        EXPECT_EQ(Answer(driver, "state")["ad"], "rewarded");
        Answer(driver, "run 3.5");
        Answer(driver, "tap Ad.close");
        const Json revived = RunUntilState(driver, "IN_GAME", 5);
        ASSERT_EQ(revived["state"], "IN_GAME") << revived.dump();
        Answer(driver, "run 0.5");
        EXPECT_EQ(User(Answer(driver, "state"))["alive"], true);
        EXPECT_GT(level->timeRemainToPlay, level->timeToPlay - 2);
        EXPECT_FALSE(level->player->Object().Parent());
        EXPECT_TRUE(Shown(radar));
        EXPECT_EQ(gameplay->CameraBrain->ActiveVirtualCamera(), Ref<VirtualCamera>(gameplay->FreeLookCamera))
            << "the orbit has the view back";

        // Away from every thief until the time is up.
        Fighter fighter(driver);
        for (int i = 0; i < 1400 && playtest::GameStateNow() == "IN_GAME"; ++i) fighter.Evade();
        const Json won = RunUntilState(driver, "END_GAME", 5);
        EXPECT_EQ(won["result"], "Win") << won.dump();
        EXPECT_FALSE(level->Enemies.empty());
        const Ref<VirtualCamera> cheering = gameplay->CameraBrain->ActiveVirtualCamera();
        ASSERT_TRUE(cheering && cheering->Object().Get<FramingCamera>()) << "the winner is framed too";
        EXPECT_EQ(cheering->Object().Get<FramingCamera>()->subjects.size(), 1u) << "alone";
        EXPECT_GT(CollectTheWin(driver), 0);
        const Json next = Answer(driver, "state");
        EXPECT_EQ(next["displayLevel"], 3);
        gold = next["gold"];
        EXPECT_EQ(next["faults"], 0);
    }
    EXPECT_TRUE(InOrder(folder.Events(), {"level_start 2", "level_lose 2", "level_win 2"}))
        << fmt::format("{}", fmt::join(folder.Events(), ", "));
    const Json again = StartAgain(folder);
    EXPECT_EQ(again["displayLevel"], 3);
    EXPECT_EQ(again["gold"], gold);
}

/// The retry plays the lost level again from its lobby; the pause menu's home button leaves a play for a clean lobby
/// of the same level; neither moves the level or the coins, and a new start finds them so.
TEST(LevelRoadTest, RetryAndHomeComeBackToTheLobbyOfTheSameLevel) {
    SaveFolder folder;
    int gold = 0;
    {
        playtest::Driver driver({.dataDir = folder.Path()});
        PastTheLesson();
        gold = ReachLobby(driver)["gold"];
        StartLevel(driver);
        ASSERT_EQ(BeCaught(driver)["result"], "Lose");
        ASSERT_TRUE(Has(RunUntilButton(driver, "UiLose.btnRetry", 8)["buttons"], "UiLose.btnRetry"));
        Answer(driver, "tap UiLose.btnRetry");
        const Json retried = ReachLobby(driver);
        EXPECT_EQ(retried["state"], "LOBBY");
        EXPECT_EQ(retried["displayLevel"], 2);
        EXPECT_EQ(retried["gold"], gold);

        StartLevel(driver);
        Answer(driver, "stick 0.5 1");
        Answer(driver, "run 1");
        // The pause covers the whole HUD, the map and the level's buttons with its top row; resuming brings them back.
        const auto hudShown = [] {
            const Ref<Quenda::UIRadar> map = Quenda::UIRadar::Instance();
            const Ref<UiInteractInput> buttons = UiInteractInput::Instance;
            return std::pair{map && Shown(map), buttons && buttons->Object().IsActiveInHierarchy()};
        };
        for (const char* way : {"UIGameplay.btnResume", "UIGameplay.btnHome"}) {
            SCOPED_TRACE(way);
            ASSERT_EQ(hudShown(), std::pair(true, true));
            Answer(driver, "tap UIGameplay.btnSetting");
            EXPECT_EQ(Answer(driver, "state")["timeScale"], 0.0);
            EXPECT_EQ(hudShown(), std::pair(false, false));
            if (std::string_view(way) == "UIGameplay.btnHome") break;
            Answer(driver, std::string("tap ") + way);
            Answer(driver, "run 0.5");
        }
        Answer(driver, "tap UIGameplay.btnHome");
        const Json home = ReachLobby(driver);
        EXPECT_EQ(home["state"], "LOBBY");
        EXPECT_EQ(home["displayLevel"], 2);
        EXPECT_EQ(home["gold"], gold);
        EXPECT_EQ(home["timeScale"], 1.0);
        // A clean lobby: no controls, no play left over, and none that come on later.
        Answer(driver, "run 3");
        const Json settled = Answer(driver, "state");
        EXPECT_FALSE(Has(settled["buttons"], "JumpJoystick.button")) << settled.dump();
        EXPECT_FALSE(Has(settled["texts"], "Kill all Thieves")) << settled.dump();
        EXPECT_TRUE(Has(settled["buttons"], "UiMainLobby.btnTapToPlay")) << settled.dump();
        EXPECT_FALSE(Warning::Instance && Warning::Instance->IsShowWarning());
        const Ref<Quenda::UIRadar> radar = Quenda::UIRadar::Instance();
        EXPECT_FALSE(radar && Shown(radar)) << "the minimap is left in the lobby";
        // And it plays again.
        StartLevel(driver);
        EXPECT_EQ(Answer(driver, "state")["state"], "IN_GAME");
        EXPECT_EQ(Answer(driver, "state")["faults"], 0);
    }
    EXPECT_TRUE(InOrder(folder.Events(), {"level_start 2", "level_lose 2", "level_start 2", "level_start 2"}))
        << fmt::format("{}", fmt::join(folder.Events(), ", "));
    const Json again = StartAgain(folder);
    EXPECT_EQ(again["displayLevel"], 2);
    EXPECT_EQ(again["gold"], gold);
}

/// The bar's free-coins offer, opened in play and left open until the level ends, does not stand over the result
/// screen and take its taps.
TEST(LevelRoadTest, AFreeCoinsOfferLeftOpenMakesWayForTheResultScreen) {
    playtest::Driver driver({});
    PastTheLesson();
    ReachLobby(driver);
    StartLevel(driver);
    Answer(driver, "tap UiResources.earnCoinButton");
    ASSERT_TRUE(Has(Answer(driver, "state")["buttons"], "PopupEarnCoin.closeButton"));
    // Standing still, the baby is caught or lives through the time.
    const Json ended = RunUntilState(driver, "END_GAME", 240);
    ASSERT_EQ(ended["state"], "END_GAME") << ended.dump();
    const std::string result = ended["result"] == "Lose" ? "UiLose.btnRetry" : "UiWin.btnCollectGold";
    const Json shown = RunUntilButton(driver, result, 8);
    EXPECT_TRUE(Has(shown["buttons"], result)) << shown.dump();
    EXPECT_FALSE(Has(shown["buttons"], "PopupEarnCoin.closeButton")) << shown.dump();
}

/// A thief after the baby raises the warning over the baby's head, and the warning goes with the play.
TEST(LevelRoadTest, AThiefAfterTheBabyRaisesTheWarningOverItsHead) {
    playtest::Driver driver({});
    PastTheLesson();
    ReachLobby(driver);
    StartLevel(driver);
    const Ref<LevelManager> level = LevelManager::Instance;
    const Ref<Warning> warning = Warning::Instance;
    ASSERT_TRUE(level && level->player && !level->Enemies.empty());
    ASSERT_TRUE(warning) << "the master scene holds the one warning";
    EXPECT_FALSE(warning->IsShowWarning());
    // Past the start's safety, a thief behind the baby, out of the gun's way, and catching nobody.
    Answer(driver, "run 6");
    const Vec3 forward = Camera::Main()->Object().Forward();
    const Vec3 behind = -glm::normalize(Vec3(forward.x, 0, forward.z));
    const Ref<Enemy> thief = level->Enemies.front();
    thief->SetPosition(level->player->Object().Position() + behind * 4.0f);
    thief->CanKill = false;
    for (int step = 0; step < 20 && !warning->IsShowWarning(); ++step) Answer(driver, "run 0.5");
    ASSERT_TRUE(warning->IsShowWarning());
    Answer(driver, "run 0.2");
    const SceneObject& sign = warning->spriteRenderer->Object();
    EXPECT_TRUE(sign.IsActiveInHierarchy());
    EXPECT_LT(glm::distance(sign.Position(), level->player->WarningPosition()), 0.5f);
    EXPECT_GT(sign.Position().y, level->player->Object().Position().y + 1) << "over the head";
    level->EndGame(Quenda::LevelResult::Win);
    EXPECT_FALSE(warning->IsShowWarning());
}

/// The gun fires along the camera by itself: a thief standing ahead of the baby in the camera's first framing is
/// hit with no finger on the look pad.
TEST(LevelRoadTest, TheGunHitsAThiefAheadWithoutTheLookPad) {
    for (const float distance : {5.0f, 10.0f}) {
        SCOPED_TRACE(distance);
        playtest::Driver driver({});
        PastTheLesson();
        ReachLobby(driver);
        StartLevel(driver);
        const Ref<LevelManager> level = LevelManager::Instance;
        ASSERT_TRUE(level && level->player && !level->Enemies.empty());
        const Vec3 forward = Camera::Main()->Object().Forward();
        const Vec3 ahead = glm::normalize(Vec3(forward.x, 0, forward.z));
        const Ref<Enemy> thief = level->Enemies.front();
        thief->SetPosition(level->player->Object().Position() + ahead * distance);
        thief->SetCanMove(false);
        // Nor does it catch: an AI baby come to tease the user would be in its arms, in the way of the shots.
        thief->CanKill = false;
        Answer(driver, "run 2");
        EXPECT_LT(thief->Health(), thief->MaxHealth());
    }
}

/// Before its first step the armed baby already holds its gun ahead, where it looks, and not out at its side.
TEST(LevelRoadTest, TheArmedBabyStandsWithItsGunAheadBeforeItsFirstStep) {
    playtest::Driver driver({});
    PastTheLesson();
    ReachLobby(driver);
    StartLevel(driver);
    Answer(driver, "run 1");
    const Ref<LevelManager> level = LevelManager::Instance;
    ASSERT_TRUE(level && level->player);
    const Ref<PlayerAction> action = level->player->Object().GetInChildren<PlayerAction>();
    ASSERT_TRUE(action && action->CurrentWeapon());
    const Vec3 gun = Flat(action->CurrentWeapon()->Object().Forward());
    const Vec3 baby = Flat(level->player->Object().Forward());
    EXPECT_GT(glm::dot(Normalized(gun), Normalized(baby)), 0.94f) << "within 20 degrees of where the baby faces";
}

/// Two runs of 45 s of the second level with the baby keeping clear: the thieves go out on patrol, hear and
/// chase the baby and catch hiders; the hiders roam, panic and disguise; nobody that means to walk stands stuck.
TEST(LevelRoadTest, TheThievesAndTheHidersGoAboutTheirWorkAndNoneStandsStuck) {
    std::set<std::string> thieves, hiders;
    bool disguised = false;
    int caught = 0;
    for (const uint64_t seed : {2, 3}) {
        SCOPED_TRACE(seed);
        playtest::Driver driver({.seed = seed});
        PastTheLesson();
        ReachLobby(driver);
        StartLevel(driver);
        const Ref<LevelManager> level = LevelManager::Instance;
        ASSERT_TRUE(level);
        playtest::Watch watch;
        playtest::Bot hands(driver, watch, seed);
        Fighter fighter(driver);
        for (int i = 0; i < 450 && level->Result == Quenda::LevelResult::NotDecided; ++i) {
            // Towards a thief now and then, so that it hears the baby.
            if (i % 100 == 0 && !level->Enemies.empty()) {
                hands.WalkTo(level->Enemies.front()->Object().Position(), 20, 3);
            }
            fighter.Evade();
            watch.Look(0.1);
            for (const Ref<Character>& character : level->characters) {
                if (!character || character == level->player || !character->IsAlive()) continue;
                const CharacterBehaviour* now = character->Mover() ? character->Mover()->ActiveBehaviour() : nullptr;
                if (!now) continue;
                (HasRole(character->Role(), Role::Seeker) ? thieves : hiders).insert(TypeName(typeid(*now)));
                disguised = disguised || (character->Transformation && character->Transformation->IsTransformed());
            }
        }
        for (const Ref<Character>& hider : level->hiders)
            caught += hider && hider != level->player && !hider->IsAlive();
        EXPECT_TRUE(watch.Violations().empty()) << fmt::format("{}", fmt::join(watch.Violations(), "\n"));
    }
    for (const char* wanted : {"AIPatroller", "AIChaser"}) EXPECT_TRUE(thieves.count(wanted)) << wanted;
    for (const char* wanted : {"AIPatroller", "AIPanic", "AIHider"}) EXPECT_TRUE(hiders.count(wanted)) << wanted;
    EXPECT_TRUE(disguised);
    EXPECT_GT(caught, 0) << "no thief caught a hider";
}

/// The result panels stand in the middle, 1000 of the screens' reference units wide at most, and reach 380 over it:
/// the figures the view frames behind them stand in the larger part they leave free, beside them on a wide screen and
/// over them on a tall one, whatever the window's shape.
TEST(LevelRoadTest, TheResultScreensLeaveTheFramedFiguresInView) {
    constexpr float kBabyHalfWidth = 0.8f;
    const struct {
        const char* key;
        const char* screen;
        /// Whether the baby cheers, turned round to face the view.
        bool faces;
    } endings[] = {{"K", "UiWin.btnCollectGold", true}, {"L", "UiLose.btnRetry", false}};
    for (const Vec2Int& size : {Vec2Int{1280, 720}, Vec2Int{1024, 768}, Vec2Int{2400, 1080}, Vec2Int{720, 1280}}) {
        for (const auto& [key, screen, faces] : endings) {
            SCOPED_TRACE(fmt::format("{}x{}, key {}", size.x, size.y, key));
            playtest::Driver driver({.size = size});
            PastTheLesson();
            ReachLobby(driver);
            StartLevel(driver);
            Answer(driver, "run 2");
            Answer(driver, fmt::format("key {}", key));
            const Json shown = RunUntilButton(driver, screen, 8);
            ASSERT_TRUE(Has(shown["buttons"], screen)) << shown.dump();
            Answer(driver, "run 2");
            const Ref<Camera> camera = Camera::Main();
            const Ref<LevelManager> level = LevelManager::Instance;
            ASSERT_TRUE(camera && level && level->player);
            const float scale = std::min(size.x / Canvas::kReferenceSize.x, size.y / Canvas::kReferenceSize.y);
            // As fractions of the screen: the column beside the panels, and the band over them.
            const float column = std::max(0.5f - 500 * scale / size.x, 0.0f);
            const float band = std::max(0.5f - 380 * scale / size.y, 0.0f);
            const bool beside = std::min(column * size.x, float(size.y)) >= std::min(band * size.y, float(size.x));
            const Vec2 free = beside ? Vec2(column, 1) : Vec2(1, band);
            const Vec2 start = beside ? Vec2(0) : Vec2(0, 1 - band);
            // The baby from its feet to its head, and from side to side as the view sees it.
            const Vec3 across = camera->Object().DirectionToWorld({1, 0, 0});
            Vec2 low(1);
            Vec2 high(0);
            for (const float height : {0.2f, 1.5f, 2.8f}) {
                for (const float side : {-kBabyHalfWidth, kBabyHalfWidth}) {
                    const Vec3 seen =
                        camera->WorldToViewportPoint(level->player->Object().Position() + kUp * height + across * side);
                    EXPECT_GT(seen.z, 0) << "in front of the camera";
                    EXPECT_GT(seen.x, start.x + 0.02f) << height;
                    EXPECT_LT(seen.x, start.x + free.x) << height << " in the part left free, to " << free.x;
                    EXPECT_GT(seen.y, start.y + 0.05f * free.y) << height;
                    EXPECT_LT(seen.y, 0.95f) << height;
                    low = glm::min(low, Vec2(seen));
                    high = glm::max(high, Vec2(seen));
                }
            }
            // Alone, the baby is the picture's subject: shown as big as its part of the screen leaves room for, across
            // or up, not small in a part that would hold it bigger.
            const Vec2 filled = (high - low) / free;
            EXPECT_GT(std::max(filled.x, filled.y), 0.42f)
                << filled.x << " of the part's width, " << filled.y << " of its height";
            if (!faces) continue;
            // The winner's drawn figure has turned round to the view, under the character, which still looks the
            // way the view looks.
            const Ref<Animator> figure = level->player->AliveAnimator();
            ASSERT_TRUE(figure);
            EXPECT_LT(AngleBetween(Flat(figure->Object().Forward()),
                                   Flat(camera->Object().Position() - figure->Object().Position())),
                      20)
                << "degrees between the winner's front and the view";
            EXPECT_NEAR(AngleDifference(camera->Object().Euler().y, level->player->Object().Euler().y), 0, 1);
            EXPECT_TRUE(figure->CurrentStateInfo().IsName("Victory")) << "it cheers, once turned";
        }
    }
}

/// Once the thief who caught the baby has left it, the view keeps to the baby rather than widening after the thief,
/// who may walk past the camera and fill the screen, and frames it as a lone baby, from nearer.
TEST(LevelRoadTest, TheLoseScreenKeepsToTheBabyOnceItsCatcherWalksOff) {
    playtest::Driver driver({});
    PastTheLesson();
    ReachLobby(driver);
    StartLevel(driver);
    const Json lost = BeCaught(driver);
    ASSERT_EQ(lost["state"], "END_GAME") << lost.dump();
    const Ref<CameraController> gameplay = CameraController::Instance();
    ASSERT_TRUE(gameplay && gameplay->CameraBrain);
    const Ref<VirtualCamera> shown = gameplay->CameraBrain->ActiveVirtualCamera();
    const Ref<FramingCamera> ending = shown ? shown->Object().Get<FramingCamera>() : nullptr;
    ASSERT_TRUE(ending && ending->subjects.size() == 2u);
    const Ref<SceneObject> thief = ending->subjects[1];
    const Ref<LevelManager> level = LevelManager::Instance;
    ASSERT_TRUE(level && level->player);
    Answer(driver, "run 3");
    EXPECT_EQ(ending->subjects.size(), 2u) << "the thief stands by the baby it laid down";
    // As when it sets off on its rounds again, or when the one taken for the catcher was another thief after it.
    const Ref<Character> catcher = thief->Get<Character>();
    ASSERT_TRUE(catcher && catcher->NavAgent());
    const Vec3 away = level->player->Object().Position() + Vec3(12, 0, 0);
    ASSERT_TRUE(catcher->NavAgent()->Warp(away) || catcher->NavAgent()->Warp(away - Vec3(24, 0, 0)));
    catcher->SetCanMove(false);
    Answer(driver, "run 2");
    ASSERT_GT(glm::distance(thief->Position(), level->player->Object().Position()), 10);
    ASSERT_EQ(ending->subjects.size(), 1u);
    EXPECT_EQ(ending->subjects[0], Ref<SceneObject>(&level->player->Object()));
    const Ref<Camera> camera = Camera::Main();
    const Vec3 baby = level->player->Object().Position() + kUp * 0.5f;
    const Vec3 seen = camera->WorldToViewportPoint(baby);
    EXPECT_GT(seen.z, 0);
    EXPECT_GT(seen.x, 0.02f);
    EXPECT_LT(seen.x, 0.3f);
    const Vec3 eye = camera->Object().Position();
    // Framed as a baby caught with nobody by it is, not from the 13 units that the pair with it in the thief's arms
    // is framed from.
    EXPECT_LT(glm::distance(eye, baby), 12) << "from as far as the pair";
    EXPECT_FALSE(Physics::SphereCast({eye, glm::normalize(baby - eye)}, 0.3f, glm::distance(eye, baby) - 1.5f,
                                     LayerMask::Of(Layers::kPlayer), QueryTriggers::Ignore)
                     .has_value())
        << "someone stands between the view and the baby";
}

}  // namespace
