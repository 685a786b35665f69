#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "combat/tutorial/LevelManagerGWTut1.h"
#include "core/level/LevelManager.h"
#include "gameplay/panel/UiInteractInput.h"
#include "playtest/Driver.h"
#include "playtest/DriverSteps.h"

namespace {

using Json = nlohmann::json;
using DriverSteps::Answer;
using DriverSteps::Has;
using DriverSteps::RunUntilButton;

/// The user's character in a state: the one with the manual bit.
Json User(const Json& state) {
    for (const Json& character : state["characters"]) {
        if (character["role"].get<int>() & 4) return character;
    }
    return {};
}

/// Plays the stick as a person does: pushes it toward the place, sees where the baby went on the screen, and turns
/// the push by the difference, until the baby is there. Returns whether it got there.
class Walker {
public:
    explicit Walker(playtest::Driver& driver) : driver_(driver) {}

    bool To(float x, float z, float seconds, float near = 0.8f) {
        for (float spent = 0; spent < seconds; spent += 0.25f) {
            const Json before = User(Answer(driver_, "state"));
            if (before.is_null()) break;
            const float fromX = before["position"][0], fromZ = before["position"][2];
            if (std::hypot(x - fromX, z - fromZ) < near) {
                Answer(driver_, "stick 0 0");
                return true;
            }
            const float wanted = std::atan2(x - fromX, z - fromZ);
            const float push = wanted - turn_;
            Answer(driver_, fmt::format("stick {:.3f} {:.3f}", std::sin(push), std::cos(push)));
            Answer(driver_, "run 0.25");
            const Json after = User(Answer(driver_, "state"));
            if (after.is_null()) break;
            const float movedX = after["position"][0].get<float>() - fromX;
            const float movedZ = after["position"][2].get<float>() - fromZ;
            if (std::hypot(movedX, movedZ) < 0.1f) continue;
            const float went = std::atan2(movedX, movedZ);
            turn_ += 0.8f * std::remainder(went - wanted, 2 * static_cast<float>(M_PI));
        }
        Answer(driver_, "stick 0 0");
        return false;
    }

private:
    playtest::Driver& driver_;
    float turn_ = 0;
};

/// The first touch of a run takes away the hint that asks for it and brings the controls on; the stick alone is
/// held by the driver without a touch, so a touch is made while the hint shows.
void FirstTouch(playtest::Driver& driver) {
    Answer(driver, "touch down 1 320 410");
    Answer(driver, "touch up 1 320 410");
    Answer(driver, "run 0.5");
}

void TouchIfAsked(playtest::Driver& driver) {
    if (Has(Answer(driver, "state")["texts"], "Touch and drag to move")) FirstTouch(driver);
}

/// From a fresh save through the consent form and the app-open card to the lobby of level 1.
void ReachFirstLobby(playtest::Driver& driver) {
    ASSERT_TRUE(Has(DriverSteps::ToTheLobby(driver, true)["buttons"], "UiMainLobby.btnTapToPlay"));
}

/// From the lobby into the combat lesson, the controls brought on.
void IntoTheLesson(playtest::Driver& driver) {
    Answer(driver, "tap UiMainLobby.btnTapToPlay");
    Answer(driver, "run 2");
    FirstTouch(driver);
}

/// Into the combat lesson, to its marker, and through the thief's showing until the aiming hint is up.
void WalkAndWatch(playtest::Driver& driver, Walker& walk) {
    IntoTheLesson(driver);
    // The marker takes the baby as it comes near, and holds it still while the thief is shown.
    walk.To(0, -8, 20, 2);
    TouchIfAsked(driver);
    Json state = Answer(driver, "state");
    for (int i = 0; i < 40 && !Has(state["texts"], "Aim at the thief to shoot"); ++i) {
        Answer(driver, "run 0.25");
        state = Answer(driver, "state");
    }
    ASSERT_TRUE(Has(state["texts"], "Aim at the thief to shoot")) << state.dump();
}

TEST(LessonRoadTest, TheCombatLessonIsWonFromAFreshSaveByItsFourSteps) {
    playtest::Driver driver({});
    ReachFirstLobby(driver);
    Walker walk(driver);
    // Shooting before the marker does nothing: the baby cannot, and the thief is far.
    IntoTheLesson(driver);
    EXPECT_EQ(Answer(driver, "find TowerSpot")["found"].size(), 0u);
    walk.To(0, -8, 20, 2);
    TouchIfAsked(driver);
    Json state = Answer(driver, "state");
    for (int i = 0; i < 60 && Answer(driver, "find TowerSpot")["found"].empty(); ++i) Answer(driver, "run 0.25");
    // Twenty shots later the tower's place is shown; standing on it builds the tower.
    const Json spots = Answer(driver, "find TowerSpot")["found"];
    ASSERT_EQ(spots.size(), 1u);
    const int gold = Answer(driver, "state")["gold"];
    walk.To(spots[0][0], spots[0][2], 20, 0.6f);
    for (int i = 0; i < 120 && state["state"] == "IN_GAME"; ++i) {
        Answer(driver, "run 0.25");
        state = Answer(driver, "state");
    }
    EXPECT_LT(state["gold"].get<int>(), gold);
    EXPECT_EQ(state["state"], "END_GAME") << state.dump();
    EXPECT_EQ(state["result"], "Win") << state.dump();
    EXPECT_EQ(state["faults"], 0);
}

TEST(LessonRoadTest, GoingHomeInTheMiddleOfTheCombatLessonLetsItBePlayedAgain) {
    playtest::Driver driver({});
    ReachFirstLobby(driver);
    Walker walk(driver);
    WalkAndWatch(driver, walk);
    Answer(driver, "tap UIGameplay.btnSetting");
    Answer(driver, "tap UIGameplay.btnHome");
    const Json lobby = RunUntilButton(driver, "UiMainLobby.btnTapToPlay", 30);
    ASSERT_TRUE(Has(lobby["buttons"], "UiMainLobby.btnTapToPlay")) << lobby.dump();
    EXPECT_FALSE(Has(lobby["texts"], "Aim at the thief to shoot")) << lobby.dump();
    // Again from the start: the marker, the thief, the hint, and the tower's place after the shots.
    WalkAndWatch(driver, walk);
    Json found;
    for (int i = 0; i < 60 && (found = Answer(driver, "find TowerSpot")["found"]).empty(); ++i) {
        Answer(driver, "run 0.25");
    }
    EXPECT_EQ(found.size(), 1u);
    EXPECT_EQ(Answer(driver, "state")["faults"], 0);
}

using LessonStep = Quenda::LevelManagerGWTut1::Step;

LessonStep StepNow() {
    const auto lesson = Ref<LevelManager>(LevelManager::Instance).As<Quenda::LevelManagerGWTut1>();
    return lesson ? lesson->CurrentStep() : LessonStep::FreePlay;
}

TEST(LessonRoadTest, ADisguiseTakenOnTheWayShowsNoCountdownWhileTheThiefIsShown) {
    playtest::Driver driver({});
    ReachFirstLobby(driver);
    Walker walk(driver);
    IntoTheLesson(driver);
    Json ready = Answer(driver, "state");
    for (int i = 0; i < 20 && !Has(ready["buttons"], "ButtonTransform.button"); ++i) {
        TouchIfAsked(driver);
        Answer(driver, "run 0.25");
        ready = Answer(driver, "state");
    }
    ASSERT_TRUE(Has(ready["buttons"], "ButtonTransform.button")) << ready.dump();
    Answer(driver, "tap ButtonTransform.button");
    walk.To(0, -8, 20, 2);
    const Ref<UiInteractInput> panel = UiInteractInput::Instance;
    ASSERT_TRUE(panel && panel->alertTimeHide);
    bool watched = false;
    for (int i = 0; i < 40 && !Has(Answer(driver, "state")["texts"], "Aim at the thief to shoot"); ++i) {
        if (StepNow() == LessonStep::Watching && !Has(Answer(driver, "state")["buttons"], "UIGameplay.btnSetting")) {
            watched = true;
            // The disguise still counts down, out of sight with the rest of the HUD.
            EXPECT_TRUE(panel->alertTimeHide->IsActive());
            EXPECT_FALSE(panel->alertTimeHide->IsActiveInHierarchy()) << "the gauge hangs alone over the thief";
        }
        Answer(driver, "run 0.25");
    }
    EXPECT_TRUE(watched);
    EXPECT_TRUE(panel->alertTimeHide->IsActiveInHierarchy()) << "back with the HUD while the disguise lasts";
    EXPECT_EQ(Answer(driver, "state")["faults"], 0);
}

/// The pause screen opened and closed: the lesson goes on where it was.
void PauseAndResume(playtest::Driver& driver) {
    const LessonStep before = StepNow();
    Answer(driver, "tap UIGameplay.btnSetting");
    Answer(driver, "run 1");
    Answer(driver, "tap UIGameplay.btnResume");
    Answer(driver, "run 0.25");
    EXPECT_TRUE(StepNow() == before || before == LessonStep::Watching) << static_cast<int>(before);
}

template <class Wanted>
bool RunUntilTrue(playtest::Driver& driver, Wanted wanted, double seconds) {
    for (double spent = 0; spent < seconds; spent += 0.25) {
        if (wanted()) return true;
        Answer(driver, "run 0.25");
    }
    return wanted();
}

/// The building step: to the tower's place, where the tower goes up, and on until the lesson is won.
void BuildTheTowerAndWin(playtest::Driver& driver, Walker& walk) {
    const Json spots = Answer(driver, "find TowerSpot")["found"];
    ASSERT_EQ(spots.size(), 1u);
    walk.To(spots[0][0], spots[0][2], 20, 0.6f);
    Json state = Answer(driver, "state");
    for (int i = 0; i < 120 && state["state"] == "IN_GAME"; ++i) {
        Answer(driver, "run 0.25");
        state = Answer(driver, "state");
    }
    EXPECT_EQ(state["result"], "Win") << state.dump();
    EXPECT_EQ(state["faults"], 0);
}

TEST(LessonRoadTest, AimingEarlyRunningToTheTowersPlaceFirstAndPausingAtEveryStepLeaveNothingStuck) {
    playtest::Driver driver({});
    ReachFirstLobby(driver);
    Walker walk(driver);
    IntoTheLesson(driver);
    // Aiming at the thief before the marker fires nothing, and the tower's place is bare: nothing is built there.
    Answer(driver, "face 0 4 26");
    Answer(driver, "run 1");
    PauseAndResume(driver);
    EXPECT_EQ(StepNow(), LessonStep::Walking);
    const Json start = User(Answer(driver, "state"));
    walk.To(9, start["position"][2].get<float>(), 10, 1);
    walk.To(9, 6, 20, 1);
    EXPECT_TRUE(walk.To(6, 6, 10, 1));
    Answer(driver, "run 2");
    EXPECT_EQ(Answer(driver, "find Tower")["found"].size(), 0u);
    EXPECT_EQ(StepNow(), LessonStep::Walking);
    // Then to the marker, with a pause while the thief is shown and another while the shots are counted.
    walk.To(0, -8, 20, 2);
    TouchIfAsked(driver);
    EXPECT_TRUE(RunUntilTrue(
        driver, [] { return StepNow() == LessonStep::Watching; }, 3));
    // While the thief is shown the HUD is away, pause button and all; the phone may still put the game aside.
    Answer(driver, "run 1.5");
    EXPECT_FALSE(Has(Answer(driver, "state")["buttons"], "UIGameplay.btnSetting"));
    Answer(driver, "app background");
    Answer(driver, "run 2");
    Answer(driver, "app foreground");
    // Coming back may bring the welcome-back card first.
    Answer(driver, "run 1.5");
    if (Has(Answer(driver, "state")["buttons"], "Ad.close")) Answer(driver, "tap Ad.close");
    EXPECT_TRUE(RunUntilTrue(
        driver, [] { return StepNow() == LessonStep::Aiming; }, 10));
    Answer(driver, "run 1");
    PauseAndResume(driver);
    EXPECT_TRUE(RunUntilTrue(
        driver, [] { return StepNow() == LessonStep::Building; }, 20));
    PauseAndResume(driver);
    BuildTheTowerAndWin(driver, walk);
}

TEST(LessonRoadTest, GoingHomeWhenTheTowerIsDueLetsTheLessonBeWonAfter) {
    playtest::Driver driver({});
    ReachFirstLobby(driver);
    Walker walk(driver);
    const auto home = [&] {
        Answer(driver, "tap UIGameplay.btnSetting");
        Answer(driver, "tap UIGameplay.btnHome");
        // The way home may show a card first.
        Answer(driver, "run 1.5");
        if (Has(Answer(driver, "state")["buttons"], "Ad.close")) Answer(driver, "tap Ad.close");
        const Json lobby = RunUntilButton(driver, "UiMainLobby.btnTapToPlay", 30);
        ASSERT_TRUE(Has(lobby["buttons"], "UiMainLobby.btnTapToPlay")) << lobby.dump();
    };
    // Home when the tower's place has shown.
    WalkAndWatch(driver, walk);
    ASSERT_TRUE(RunUntilTrue(
        driver, [] { return StepNow() == LessonStep::Building; }, 20));
    home();
    // The second time through to the win.
    WalkAndWatch(driver, walk);
    ASSERT_TRUE(RunUntilTrue(
        driver, [] { return StepNow() == LessonStep::Building; }, 20));
    BuildTheTowerAndWin(driver, walk);
}

TEST(LessonRoadTest, TheHidingLessonIsWonByHidingInTheChestsByTouch) {
    playtest::Driver driver({.scene = "hide-tutorial"});
    const Json lobby = RunUntilButton(driver, "UiMainLobby.btnTapToPlay", 30);
    ASSERT_TRUE(Has(lobby["buttons"], "UiMainLobby.btnTapToPlay")) << lobby.dump();
    Answer(driver, "tap UiMainLobby.btnTapToPlay");
    Answer(driver, "run 3");
    FirstTouch(driver);
    Walker walk(driver);
    // Beside each chest; out of a chest, to the one farther from the thief.
    const std::array<std::array<float, 2>, 2> chests{{{-10, -4.5f}, {12, 0.5f}}};
    int hides = 0;
    Json state = Answer(driver, "state");
    for (int step = 0; step < 400 && state["state"] == "IN_GAME"; ++step) {
        if (Has(state["buttons"], "UiInteractInput.hideBtn") && Has(state["texts"], "Hide in")) {
            Answer(driver, "stick 0 0");
            Answer(driver, "tap UiInteractInput.hideBtn");
            ++hides;
        } else if (!Has(state["texts"], "Push out") && User(state)["position"][1].get<float>() < 0.3f) {
            const Json& thief = state["characters"][1]["position"];
            const auto far = [&](const std::array<float, 2>& at) {
                return std::hypot(at[0] - thief[0].get<float>(), at[1] - thief[2].get<float>());
            };
            const auto& chest = far(chests[0]) > far(chests[1]) ? chests[0] : chests[1];
            if (walk.To(chest[0], chest[1], 0.5f)) Answer(driver, "run 0.5");
            state = Answer(driver, "state");
            continue;
        }
        Answer(driver, "run 0.5");
        state = Answer(driver, "state");
    }
    EXPECT_GE(hides, 3);
    EXPECT_EQ(state["state"], "END_GAME") << state.dump();
    EXPECT_EQ(state["result"], "Win") << state.dump();
    EXPECT_EQ(state["faults"], 0);
}

TEST(LessonRoadTest, TheSeekingLessonOpensItsChestsByTouch) {
    playtest::Driver driver({.scene = "seek-tutorial"});
    RunUntilButton(driver, "UiMainLobby.btnTapToPlay", 30);
    Answer(driver, "tap UiMainLobby.btnTapToPlay");
    Answer(driver, "run 3");
    FirstTouch(driver);
    const Json start = Answer(driver, "state");
    // Up on a chest's shelf and still free: one caught there is carried off in arms, just as high.
    const auto hidden = [](const Json& state) {
        int count = 0;
        for (const Json& character : state["characters"]) {
            count += character["alive"].get<bool>() && character["position"][1].get<float>() > 0.3f;
        }
        return count;
    };
    ASSERT_EQ(hidden(start), 3) << start.dump();
    // In front of the chest by the sandbox, which the level has filled.
    Walker walk(driver);
    EXPECT_TRUE(walk.To(10, -2.7f, 20));
    const Json there = RunUntilButton(driver, "UiInteractInput.hideBtn", 3);
    ASSERT_TRUE(Has(there["texts"], "Open")) << there.dump();
    Answer(driver, "tap UiInteractInput.hideBtn");
    Answer(driver, "run 4");
    const Json opened = Answer(driver, "state");
    EXPECT_EQ(hidden(opened), 2) << opened.dump();
    // Time running out is a win in the lesson.
    Json state = Answer(driver, "state");
    for (int i = 0; i < 200 && state["state"] == "IN_GAME"; ++i) {
        Answer(driver, "run 0.5");
        state = Answer(driver, "state");
    }
    EXPECT_EQ(state["result"], "Win") << state.dump();
    EXPECT_EQ(state["faults"], 0);
}

}  // namespace
