/*
 * Tests the level managers' setup and rules on small levels built in code. The fixture supplies a
 * definition with a hide and a seek mode, and MakeLevel builds a manager of the wanted type with
 * spawn points and a character recipe for each role. A test assigns what its level needs, lets a
 * frame pass and calls SetupLevel, then reads the characters, results and screen objects. The two
 * lessons, the speed run, the warning and the pause for a break are covered this way.
 */
#include <gtest/gtest.h>

#include "combat/tutorial/TutorialTrackable.h"
#include "core/joysticks/RotationJoystick.h"
#include "core/level/LevelManagerSpeedRun.h"
#include "core/level/LevelManagerTutorial1.h"
#include "core/level/LevelManagerTutorial2.h"
#include "engine/navigation/NavAgent.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Template.h"
#include "engine/ui/Joystick.h"
#include "gameplay/characters/Character.h"
#include "gameplay/disguise/Effectable.h"
#include "gameplay/sensors/NameTag.h"
#include "gameplay/trackers/IWarningOwner.h"
#include "gameplay/trackers/TargetTracker.h"
#include "gameplay/trackers/Warning.h"
#include "gameplay/world/boxes/HideBox.h"
#include "screens/breaks/AdsAlert.h"
#include "support/EngineTest.h"

namespace {

using Quenda::LevelResult;
using LevelDefinition = Quenda::Crandle::LevelData;

/// A flat level with six spawn points and a template for every role it draws; the user's character carries a
/// tracker, the AI an agent.
class LevelVariantsTest : public EngineTest {
protected:
    // Both modes share their numbers: two hiders, one Daddy as seeker and 30 seconds. The role set
    // here is for hiding, so a test that seeks must call SetPlayerRole again before SetupLevel.
    LevelVariantsTest() {
        LevelDefinition::GameModeData hide;
        hide.GameMode = GameMode::HIDE;
        hide.HiderAmount = 2;
        hide.Time = 30;
        hide.SeekerSetups = {{Role::Daddy, 1}};
        LevelDefinition::GameModeData seek = hide;
        seek.GameMode = GameMode::SEEK;
        definition.GameModes = {hide, seek};
        definition.SetPlayerRole(Role::Hider | Role::Baby, GameMode::HIDE);
    }

    // The recipe is a function static, so it is made once under its name however many levels use
    // it.
    static const TemplateOf<Character>& CharacterTemplate() {
        static const TemplateOf<Character> recipe("variants-character", [](SceneObject& root) {
            Character& character = root.Add<Character>();
            character.targetTracker = &root.AddChild("tracker").Add<TargetTracker>();
            character.navAgent = &root.Add<NavAgent>();
        });
        return recipe;
    }

    // Creates the level on an object of its own but doesn't set it up, so a test can still change
    // recipes and fields before SetupLevel draws on them.
    template <class Level>
    Level& MakeLevel() {
        Level& level = SceneObject::Create("level").Add<Level>();
        // The points lie 5 apart along x, from 0 to 25, so a character's position tells which
        // point it was given.
        for (int i = 0; i < 6; ++i) level.characterPositions.push_back({{i * 5.0f, 0, 0}, {0, 0, 0}});
        // A definition names the user's role without Manual, and the level adds it for the user's
        // character. Each side therefore needs two recipes, one with Manual and one without.
        for (const Role role : {Role::Hider | Role::Manual | Role::Baby, Role::Seeker | Role::Manual | Role::Daddy,
                                Role::Hider | Role::Baby, Role::Seeker | Role::Daddy}) {
            level.charactersContainer.characters[role] = CharacterTemplate();
        }
        return level;
    }

    LevelDefinition definition;
};

TEST_F(LevelVariantsTest, EveryoneIsNamedTheUserToo) {
    static const TemplateOf<Character> named("variants-named", [](SceneObject& root) {
        Character& character = root.Add<Character>();
        character.targetTracker = &root.AddChild("tracker").Add<TargetTracker>();
        character.navAgent = &root.Add<NavAgent>();
        character.nameTag = &root.AddChild("tag").Add<NameTag>();
    });
    for (const GameMode mode : {GameMode::HIDE, GameMode::SEEK}) {
        SCOPED_TRACE(mode == GameMode::HIDE ? "hiding" : "seeking");
        // Each turn starts from a fresh world, so the level and characters of the mode before
        // can't be picked up by this one.
        Restart();
        definition.SetPlayerRole(mode == GameMode::SEEK ? Role::Seeker | Role::Daddy : Role::Hider | Role::Baby, mode);
        LevelManager& level = MakeLevel<LevelManager>();
        // Replaces every recipe by one that also has a name tag. This must happen before
        // SetupLevel, which creates the characters from them.
        for (auto& [role, recipe] : level.charactersContainer.characters) recipe = named;
        Step();
        level.SetupLevel(definition);
        ASSERT_TRUE(level.player);
        // The feed of catches reads the name of whoever is caught, the user's own character included.
        EXPECT_EQ(level.player->GetName(), "Player");
        for (const Ref<Character>& character : level.characters) EXPECT_FALSE(character->GetName().empty());
    }
}

// Each case sets up something that could decide an ordinary round, and checks that it doesn't
// decide this one while time is left.
TEST_F(LevelVariantsTest, SpeedRunIsWonWhenTheTimeIsUpWhateverHappenedBefore) {
    const struct {
        const char* name;
        GameMode mode;
        bool playerCaught;
        bool everyoneFound;
    } cases[] = {
        {"a hider caught early", GameMode::HIDE, true, false},
        {"a seeker who found everyone", GameMode::SEEK, false, true},
        {"nothing happened", GameMode::HIDE, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        definition.SetPlayerRole((c.mode == GameMode::SEEK ? Role::Seeker | Role::Daddy : Role::Hider | Role::Baby),
                                 c.mode);
        LevelManagerSpeedRun& level = MakeLevel<LevelManagerSpeedRun>();
        Step();
        level.SetupLevel(definition);
        ASSERT_TRUE(level.player);
        EXPECT_EQ(level.player->BonusSpeed, LevelManagerSpeedRun::kBonusSpeed);
        // The user is marked as caught while the clock still runs.
        if (c.playerCaught) level.player->SetIsAlive(false);
        // The count is raised to the number of hiders, as if each of them had been found.
        if (c.everyoneFound) level.hiderFoundCount = static_cast<int>(level.hiders.size());

        // Half a second is left, so the round must stay open, both in the returned value and in
        // the stored Result.
        level.timeRemainToPlay = 0.5f;
        EXPECT_EQ(level.CheckGameResult(), LevelResult::NotDecided);
        EXPECT_EQ(level.Result, LevelResult::NotDecided);
        // The same level is asked again with no time left, and now the answer is a win even for
        // the hider who was caught.
        level.timeRemainToPlay = 0;
        EXPECT_EQ(level.CheckGameResult(), LevelResult::Win);
        EXPECT_EQ(level.Result, LevelResult::Win);
    }
}

// Sets up the hiding lesson with the scene objects it switches on and off, so that each test
// starts with the lesson just begun.
class HideLessonTest : public LevelVariantsTest {
protected:
    HideLessonTest() : level(MakeLevel<LevelManagerTutorial1>()) {
        level.seekerPrefab = CharacterTemplate();
        level.go = &SceneObject::Create("go");
        level.go->SetActive(false);
        // The hint starts switched off, as does the go sign, so finding it active later shows that
        // the level switched it on.
        level.tutorialTrackableTutorial = &SceneObject::Create("guide hint");
        level.tutorialTrackableTutorial->SetActive(false);
        level.tutorialTrackable = &SceneObject::Create("marker").Add<TutorialTrackable>();
        box = &SceneObject::Create("hide box");
        // All the references are assigned before this frame and before SetupLevel, which makes the
        // marker the target of the user's tracker.
        Step();
        level.SetupLevel(definition);
    }

    /// Into the box and out again, as a hide box moves the one inside.
    void Hide(bool inside) {
        level.player->Object().SetParent(inside ? box : Ref<SceneObject>(), true);
        Step();
    }

    LevelManagerTutorial1& level;
    Ref<SceneObject> box;
};

TEST_F(HideLessonTest, TheBabyFacesOneSeekerAndIsGuidedToTheMarker) {
    ASSERT_EQ(level.characters.size(), 2u);
    // The definition asks for two hiders, but the lesson has the user's baby alone.
    ASSERT_EQ(level.hiders.size(), 1u);
    ASSERT_EQ(level.seekers.size(), 1u);
    EXPECT_EQ(level.characters[0], level.player);
    EXPECT_EQ(level.player->Role(), Role::Hider | Role::Manual | Role::Baby);
    EXPECT_EQ(level.seekers[0]->Role(), Role::Seeker | Role::Daddy);
    // This is the second spawn point; the user comes first in the list of characters.
    EXPECT_TRUE(IsNear(level.seekers[0]->Object().Position(), {5, 0, 0}));
    const std::vector<Ref<ITrackable>>& targets = level.player->TargetTracker()->Targets();
    ASSERT_EQ(targets.size(), 1u);
    // The list holds interface references, so the marker is converted to ITrackable before the two
    // addresses are compared.
    EXPECT_EQ(targets[0].Get(), static_cast<ITrackable*>(level.tutorialTrackable.Get()));
}

TEST_F(HideLessonTest, TheGuideHintGoesForGoodOnceTheBabyHasHidden) {
    Step();
    EXPECT_TRUE(level.tutorialTrackableTutorial->IsActive());
    EXPECT_FALSE(level.go->IsActive());

    Hide(true);
    EXPECT_TRUE(level.IsPlayerHidden());
    EXPECT_FALSE(level.tutorialTrackableTutorial->IsActive());
    EXPECT_FALSE(level.tutorialTrackable->Enabled());
    // The seeker stands still: from the next frame the baby is told it may go.
    Step();
    EXPECT_TRUE(level.go->IsActive());

    Hide(false);
    // Several frames are given, because the hint must not come back at any later update now that
    // the baby is outside again.
    Step(10);
    EXPECT_FALSE(level.tutorialTrackableTutorial->IsActive());
}

TEST_F(LevelVariantsTest, TheSeekLessonStartsWithTwoBabiesInTheOpenAndThreeInBoxes) {
    // These babies need neither tracker nor agent, but they do need an Effectable that points back
    // to the character, since that is what a box reports as being inside it.
    static const TemplateOf<Character> baby("variants-baby", [](SceneObject& root) {
        Character& character = root.Add<Character>();
        root.AddChild("Interactor").Add<Effectable>().character = &character;
    });
    LevelManagerTutorial2& level = MakeLevel<LevelManagerTutorial2>();
    level.hiderPrefab = baby;
    // Four boxes for three hidden babies, so one is left over to show that no more are filled.
    // Each box needs a place to sit and one to come out at.
    for (int i = 0; i < 4; ++i) {
        SceneObject& object = SceneObject::Create("box");
        object.SetPosition({i * 10.0f, 0, 20});
        HideBox& box = object.Add<HideBox>();
        box.sitPos = &object.AddChild("sit");
        box.outPos = &object.AddChild("out", {0, 0, 3});
        level.hideBoxes.push_back(&box);
    }
    Step();
    definition.SetPlayerRole(Role::Seeker | Role::Daddy, GameMode::SEEK);
    level.SetupLevel(definition);
    // Leaves time for the babies to get into their boxes before their parents are checked.
    Run(2);

    ASSERT_EQ(level.seekers.size(), 1u);
    EXPECT_EQ(level.seekers[0], level.player);
    EXPECT_TRUE(HasRole(level.player->Role(), Role::Seeker | Role::Manual));
    // The lesson sets its own number of hiders: five, where the definition says two.
    ASSERT_EQ(level.hiders.size(), 5u);
    ASSERT_EQ(level.characters.size(), 6u);
    EXPECT_EQ(level.characters[0], level.player);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        // The user takes place 0 among the characters, so hider i is found at i + 1.
        EXPECT_EQ(level.characters[i + 1], level.hiders[i]);
        EXPECT_EQ(level.hiders[i]->Role(), Role::Hider | Role::Baby);
        // Hiders 0 and 1 stand in the open and have no parent. The others fill the boxes in order:
        // hider 2 is in box 0 and hider 4 in box 2, which leaves box 3 empty.
        const Ref<SceneObject> box = i < 2 ? Ref<SceneObject>() : Ref<SceneObject>(&level.hideBoxes[i - 2]->Object());
        EXPECT_EQ(level.hiders[i]->Object().Parent(), box);
    }
    EXPECT_FALSE(level.hideBoxes[3]->EffectableInside());
}

TEST_F(LevelVariantsTest, TheWarningSpriteIsTheUsersHiddenAndOfTheModesKind) {
    for (const GameMode mode : {GameMode::HIDE, GameMode::SEEK}) {
        SCOPED_TRACE(mode == GameMode::HIDE ? "hiding" : "seeking");
        Restart();
        SceneObject& holder = SceneObject::Create("warning");
        // The object stays off while its fields are filled, so whatever runs on activation finds
        // the sprites already there.
        holder.SetActive(false);
        Warning& warning = holder.Add<Warning>();
        SpriteRenderer& sprite = holder.AddChild("sprite").Add<SpriteRenderer>();
        warning.spriteRenderer = &sprite;
        warning.dangerSprite.name = "danger";
        warning.targetCloseSprite.name = "close";
        holder.SetActive(true);
        definition.SetPlayerRole(mode == GameMode::SEEK ? Role::Seeker | Role::Daddy : Role::Hider | Role::Baby, mode);
        LevelManager& level = MakeLevel<LevelManager>();
        Step();
        // Left on by a chase of the level before.
        warning.SetActive(true);
        level.SetupLevel(definition);
        ASSERT_TRUE(level.player);
        EXPECT_EQ(warning.WarningOwner, Ref<IWarningOwner>(level.player.Get()));
        // The warning was showing before the setup, so the setup itself must have hidden it.
        EXPECT_FALSE(warning.IsShowWarning());
        // A hider is warned of danger, a seeker of a target that is close, so the sprite follows
        // the mode.
        EXPECT_EQ(sprite.sprite.name, mode == GameMode::HIDE ? "danger" : "close");
        // The link goes both ways: the warning knows the user's character as its owner, and that
        // character's tracker knows the warning.
        EXPECT_EQ(level.player->TargetTracker()->Warning, Ref<Warning>(&warning));
    }
    // Without a warning in the scene the level sets up all the same.
    Restart();
    // The definition still has the seeker's role from the last turn of the loop.
    LevelManager& bare = MakeLevel<LevelManager>();
    Step();
    bare.SetupLevel(definition);
    EXPECT_TRUE(bare.player);
}

TEST_F(LevelVariantsTest, StoppingTheBreakAlertTakesItsCountdownAndClockDownAndRestartsTheTimer) {
    LevelManager& level = MakeLevel<LevelManager>();
    SceneObject& holder = SceneObject::Create("alert");
    // Switched off until the three objects are assigned, for the same reason as the warning's
    // holder above.
    holder.SetActive(false);
    Quenda::AdsAlert& alert = holder.Add<Quenda::AdsAlert>();
    alert.CooldownAlert = &holder.AddChild("countdown");
    alert.movingClock = &holder.AddChild("clock");
    alert.originalClock = &holder.AddChild("rest");
    holder.SetActive(true);
    Step();
    level.SetupLevel(definition);
    // Any value other than 0 will do; it shows that stopping the alert resets the timer.
    level.timerShowAds = 42;
    alert.ShowAds();
    // The stop has to come in the middle of the countdown, so the test first makes sure that it is
    // showing.
    Run(2);
    ASSERT_TRUE(alert.CooldownAlert->IsActive());
    level.ForceStopShowAdsInGame();
    EXPECT_FALSE(alert.CooldownAlert->IsActive());
    EXPECT_FALSE(alert.movingClock->IsActive());
    EXPECT_EQ(level.timerShowAds, 0);
    // The stopped countdown sends no clock flying later.
    Run(6);
    EXPECT_FALSE(alert.movingClock->IsActive());
    EXPECT_FALSE(alert.CooldownAlert->IsActive());
}

TEST_F(LevelVariantsTest, StoppingTheUsersInputForABreakLetsGoOfTheStickAndTheLookPad) {
    LevelManager& level = MakeLevel<LevelManager>();
    Joystick& stick = SceneObject::Create("stick").Add<Joystick>();
    stick.name = "Movement";
    Step();
    // The vector has length 1, since 0.36 + 0.64 = 1, so the stick is held well away from its
    // centre when the input is stopped.
    stick.Hold({0.6f, 0.8f});
    // The flag is static and belongs to no object, so it can be set without a look pad in the
    // scene.
    RotationJoystick::isPointerDown = true;
    level.StopUserInputShowAds();
    EXPECT_FALSE(RotationJoystick::isPointerDown);
    EXPECT_EQ(stick.Value(), Vec2(0));
    // With no stick in the scene only the look pad is let go.
    stick.Object().Destroy();
    Step();
    // The first stop cleared the flag, so it is set again. Otherwise the last check would pass
    // without the call doing anything.
    RotationJoystick::isPointerDown = true;
    level.StopUserInputShowAds();
    EXPECT_FALSE(RotationJoystick::isPointerDown);
}

}  // namespace
