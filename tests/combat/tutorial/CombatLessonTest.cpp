/*
 * Plays the combat lesson through its steps: walking to a marker, watching the thief, aiming,
 * building a tower and free play. The fixture builds the level with its markers, camera, hint and
 * stick, and sets it up with a baby and one thief. The tests push the lesson on by calling
 * `TutorialMoveDone` and raising the shot and tower events, with time run in between for the
 * watching step. Two tests destroy the level half way, to see that delayed work and listeners go
 * with it.
 */
#include <gtest/gtest.h>

#include "combat/characters/Player.h"
#include "combat/tutorial/LevelManagerGWTut1.h"
#include "combat/tutorial/TutorialTrackable.h"
#include "combat/ui/AimUI.h"
#include "core/joysticks/CanvasController.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Joystick.h"
#include "gameplay/trackers/TargetTracker.h"
#include "support/EngineTest.h"

namespace {

using Quenda::LevelManagerGWTut1;
using Step_ = LevelManagerGWTut1::Step;

/// The lesson level with its baby, its thief, both markers, the thief camera and the aiming hint, and no camera
/// brain: the watching step ends as soon as the thief camera lets go.
class CombatLessonTest : public EngineTest {
protected:
    CombatLessonTest() {
        SceneObject& aimRoot = SceneObject::Create("aim");
        aim = &aimRoot.Add<AimUI>();
        aim->tutorialAim = &aimRoot.AddChild("aim hint");
        // Hidden from the start, so that a visible hint proves the aiming step turned it on. The
        // tower marker and the thief camera below start switched off for the same reason.
        aim->tutorialAim->SetActive(false);

        // The stick hangs on its own object, not on the level, so it outlives the level in the
        // leaving tests.
        SceneObject& controls = SceneObject::Create("controls");
        stick = &controls.AddChild("Movement").Add<Joystick>();
        controls.Add<Quenda::Crandle::CanvasController>().MovementJoystick = stick;

        level = &SceneObject::Create("level").Add<LevelManagerGWTut1>();
        // Both entries have zeros as their second value, yet the thief is expected to be turned by
        // 180 degrees: the level does the turning, not this data.
        level->characterPositions = {{{0, 0, -20}, {0, 0, 0}}, {{0, 0, 20}, {0, 0, 0}}};
        // The key includes Manual, which the role given to the definition below lacks; the player
        // ends up with all three flags.
        level->charactersContainer.characters[Role::Hider | Role::Manual | Role::Baby] = TemplateOf<Character>(Baby());
        level->daddyTutorialTemplate = Thief();
        level->SeekerTargetStart = &SceneObject::Create("thief target");
        level->tutorialMoveTrackable = &SceneObject::Create("walk marker").Add<TutorialTrackable>();
        level->tutorialMoveTrackable->isMoveTutorial = true;
        level->tutorialTowerTrackable = &SceneObject::Create("tower marker").Add<TutorialTrackable>();
        level->tutorialTowerTrackable->Object().SetActive(false);
        level->thievesCamera = &SceneObject::Create("thieves camera").Add<VirtualCamera>();
        level->thievesCamera->SetEnabled(false);
        definition.GameModes.resize(1);
        definition.GameModes[0].GameMode = GameMode::HIDE;
        definition.GameModes[0].Time = 120;
        definition.SetPlayerRole(Role::Hider | Role::Baby, GameMode::HIDE);
        Step();
        level->SetupLevel(definition);
        Step();
    }

    static const TemplateOf<Player>& Baby() {
        static const TemplateOf<Player> recipe("lesson-baby", [](SceneObject& root) {
            Player& player = root.Add<Player>();
            // `Tracker()` reads this through the player, and the marker tests depend on it.
            player.targetTracker = &root.AddChild("tracker").Add<TargetTracker>();
        });
        return recipe;
    }

    static const TemplateOf<SeekerTutorial>& Thief() {
        static const TemplateOf<SeekerTutorial> recipe("lesson-thief",
                                                       [](SceneObject& root) { root.Add<SeekerTutorial>(); });
        return recipe;
    }

    /// Walks to the marker and waits through the thief camera.
    void ReachAiming() {
        level->TutorialMoveDone();
        // The 0.1 s carries the run past the end of both waits, and the two frames after it let
        // the camera's release reach the lesson.
        Run(LevelManagerGWTut1::kBeforeWatchSeconds + LevelManagerGWTut1::kWatchSeconds + 0.1);
        Step(2);
        ASSERT_EQ(level->CurrentStep(), Step_::Aiming);
    }

    void Shoot(int times) {
        // Raises the event a gun would raise, without firing one, so the count depends on nothing
        // but the number of calls.
        for (int i = 0; i < times; ++i) level->playerShootEvent.Raise();
    }

    /// The level goes with its scene; its channels live on in the guns and spots of the run.
    void LeaveAndPoke() {
        // Copied first, because the level cannot be asked for them once it is destroyed. The
        // copies still reach whatever listens on the same channels.
        const VoidEvent shots = level->playerShootEvent, towers = level->setTowerEvent;
        level->Object().DestroyNow();
        // Longer than the watching lasts, so a wait left over from the level would run out here
        // and show itself.
        Run(LevelManagerGWTut1::kWatchSeconds + 0.5);
        // Twenty shots would pass both thresholds, at 10 and at 20, if something were still
        // counting.
        for (int i = 0; i < 20; ++i) shots.Raise();
        towers.Raise();
        EXPECT_FALSE(aim->tutorialAim->IsActive());
    }

    Ref<TargetTracker> Tracker() const { return level->player->TargetTracker(); }

    Ref<AimUI> aim;
    Ref<Joystick> stick;
    Ref<LevelManagerGWTut1> level;
    Quenda::Crandle::LevelData definition;
};

TEST_F(CombatLessonTest, TheBabyAndOneThiefFaceEachOtherAndThePlayWaitsForTheLesson) {
    ASSERT_EQ(level->characters.size(), 2u);
    EXPECT_EQ(level->player->Role(), Role::Hider | Role::Manual | Role::Baby);
    ASSERT_TRUE(level->seeker);
    EXPECT_EQ(level->seeker->Role(), Role::Seeker | Role::Daddy);
    EXPECT_NEAR(level->seeker->Object().Euler().y, 180, 1e-3f);
    EXPECT_NE(dynamic_cast<SeekerTutorialMover*>(level->seeker->Mover()), nullptr);
    EXPECT_FALSE(level->isActualPlaying);
    EXPECT_EQ(level->CurrentStep(), Step_::Walking);
    ASSERT_EQ(Tracker()->Targets().size(), 1u);
    // The tracker holds its targets by interface, so the marker is cast to the same type before
    // the addresses are compared.
    EXPECT_EQ(Tracker()->Targets()[0].Get(), static_cast<ITrackable*>(level->tutorialMoveTrackable.Get()));
}

TEST_F(CombatLessonTest, WhileTheThiefIsShownTheBabyCannotDieThenTheAimingBegins) {
    level->TutorialMoveDone();
    EXPECT_EQ(level->CurrentStep(), Step_::Watching);
    EXPECT_FALSE(Tracker()->IsExactPosition());
    // Stops 0.1 s into the watching: the first wait is over and the thief camera is on.
    Run(LevelManagerGWTut1::kBeforeWatchSeconds + 0.1);
    EXPECT_FALSE(level->player->CanDie());
    EXPECT_FALSE(level->player->CanMove());
    EXPECT_FALSE(stick->Enabled());
    EXPECT_TRUE(level->thievesCamera->Enabled());
    EXPECT_FALSE(level->isActualPlaying);

    // A second arrival changes nothing.
    level->TutorialMoveDone();
    // Together with the run above this ends 0.1 s after the watching should. Had the second
    // arrival started the waits again, `kBeforeWatchSeconds` would still be missing and the step
    // would still be Watching.
    Run(LevelManagerGWTut1::kWatchSeconds);
    Step(2);
    EXPECT_EQ(level->CurrentStep(), Step_::Aiming);
    EXPECT_TRUE(level->isActualPlaying);
    EXPECT_FALSE(level->thievesCamera->Enabled());
    EXPECT_TRUE(level->player->CanDie());
    EXPECT_TRUE(level->player->CanMove());
    EXPECT_TRUE(stick->Enabled());
    EXPECT_TRUE(aim->tutorialAim->IsActive());
}

TEST_F(CombatLessonTest, TheAimingHintGoesAtTheTenthShotAndTheBuildingStartsAtTheTwentieth) {
    ReachAiming();
    // The calls add up to 9, 10, 19 and 20 shots, so each threshold is checked one shot before it
    // and exactly on it.
    Shoot(9);
    EXPECT_TRUE(aim->tutorialAim->IsActive());
    Shoot(1);
    EXPECT_FALSE(aim->tutorialAim->IsActive());
    Shoot(9);
    EXPECT_EQ(level->CurrentStep(), Step_::Aiming);
    EXPECT_FALSE(level->tutorialTowerTrackable->Object().IsActive());
    Shoot(1);
    EXPECT_EQ(level->CurrentStep(), Step_::Building);
    EXPECT_EQ(level->shootCounter, 20);
    EXPECT_TRUE(level->tutorialTowerTrackable->Object().IsActive());
    EXPECT_TRUE(Tracker()->IsExactPosition());
    // The tower marker is looked for at the end of the list, so it does not matter whether the
    // walk marker is still in it.
    EXPECT_EQ(Tracker()->Targets().back().Get(), static_cast<ITrackable*>(level->tutorialTowerTrackable.Get()));
    // Shots after the step are not counted.
    Shoot(5);
    EXPECT_EQ(level->shootCounter, 20);
}

TEST_F(CombatLessonTest, OnlyATowerPlacedDuringTheBuildingStepEndsIt) {
    // Early, before the aiming and during it.
    level->setTowerEvent.Raise();
    ReachAiming();
    level->setTowerEvent.Raise();
    // 19 shots are one short of the building step, the last moment at which a tower must still be
    // ignored.
    Shoot(19);
    level->setTowerEvent.Raise();
    EXPECT_EQ(level->CurrentStep(), Step_::Aiming);
    EXPECT_FALSE(level->tutorialTowerTrackable->DisableTrackale);

    // The same event that was ignored three times now ends the step, since the twentieth shot has
    // opened the building.
    Shoot(1);
    level->setTowerEvent.Raise();
    EXPECT_EQ(level->CurrentStep(), Step_::FreePlay);
    EXPECT_TRUE(level->tutorialTowerTrackable->DisableTrackale);
    EXPECT_FALSE(level->tutorialTowerTrackable->GetCanBeTracked());
}

TEST_F(CombatLessonTest, LeavingWhileTheThiefIsShownLeavesNothingBehind) {
    level->TutorialMoveDone();
    Run(LevelManagerGWTut1::kBeforeWatchSeconds + 0.1);
    // Makes sure the watching step has really taken the stick away; otherwise the last check would
    // prove nothing.
    ASSERT_FALSE(stick->Enabled());
    LeaveAndPoke();
    // The stick belongs to the run, not to the level.
    EXPECT_TRUE(stick->Enabled());
}

TEST_F(CombatLessonTest, LeavingWhileTheShotsAreCountedLeavesNothingBehind) {
    ReachAiming();
    Shoot(5);
    LeaveAndPoke();
}

TEST_F(CombatLessonTest, EveryEndOfTheLessonIsRemembered) {
    // Ends the level straight from the walking step: the key has to be written even though no step
    // was completed. The default of 0 tells an unwritten key from the stored 1.
    level->EndGame(Quenda::LevelResult::Win);
    EXPECT_EQ(KeyValueStore::Current().GetInt(LevelManagerGWTut1::kTutorialStartGameKey, 0), 1);
    EXPECT_EQ(level->Result, Quenda::LevelResult::Win);
}

}  // namespace
