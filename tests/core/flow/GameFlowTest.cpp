/*
 * Plays whole games through the state machine, from the lobby over the role card and play to the
 * end of the game, revival and the next level, and checks states, results, stored records and
 * scenes on the way. Boot brings the game up in the lobby, Ready leaves it and PlayFromLobby goes
 * on into play. Delayed changes have to be waited for with Run, RunUntil or Step. States passed
 * within one call are looked for in the log. Tests that play several cases call Restart and set
 * the scene options before the next Boot.
 */
#include <gmock/gmock.h>

#include "core/flow/GameFSM.h"
#include "core/flow/GameManager.h"
#include "core/level/LevelManager.h"
#include "core/support/FlowWorld.h"
#include "engine/base/Log.h"
#include "engine/time/Time.h"
#include "engine/tween/Timers.h"
#include "gameplay/ai/MoveBehaviour.h"
#include "gameplay/ai/MoverFSM.h"
#include "gameplay/ai/Transitions.h"

namespace {

using Quenda::LevelResult;

class GameFlowTest : public FlowWorld {};

// The machine already stands at LOBBY before its first change, and that change must still run the
// entry to the lobby although the state stays the same.
TEST_F(GameFlowTest, FirstChangeEntersTheLobbyFromTheLobby) {
    Boot();
    EXPECT_EQ(Log::CountRecent("ChangeState: LOBBY -> LOBBY"), 1);
    EXPECT_EQ(Manager()->CurrentLevel(), 1);
    EXPECT_FALSE(Level()->IsStarted());
}

TEST_F(GameFlowTest, LevelOneShowsTheRoleCardThenPlaysImmortalForFiveSeconds) {
    Boot();
    Manager()->Ready();
    EXPECT_EQ(State(), GameState::SHOW_ROLE);
    // Just short of the card's 2 s. With the 0.5 s that follows, 2.4 s have passed, more than the
    // 2.3 s for card and fade.
    Run(1.9);
    EXPECT_EQ(State(), GameState::SHOW_ROLE);
    // The card's 2 s, then its 0.3 s fade, and PRE_START_GAME passes within the same call.
    Run(0.5);
    EXPECT_EQ(State(), GameState::IN_GAME);
    EXPECT_EQ(Log::CountRecent("ChangeState: SHOW_ROLE -> PRE_START_GAME"), 1);
    EXPECT_EQ(Log::CountRecent("ChangeState: PRE_START_GAME -> IN_GAME"), 1);
    // Hiding, nobody is outlined.
    for (const Ref<Character>& hider : Level()->hiders) EXPECT_FALSE(hider->ModelOutline()->Enabled());

    // Real time: a pause does not shorten it.
    Manager()->Pause();
    // The game is paused for these 4.5 s, yet they count. If the five seconds ran on game time,
    // barely more than 1 s would be over after the last Run and the player could not die yet.
    Run(4.5);
    EXPECT_FALSE(Player()->CanDie());
    Manager()->Resume();
    Run(1);
    EXPECT_TRUE(Player()->CanDie());
}

TEST_F(GameFlowTest, LaterLevelsChooseASkinFirst) {
    Boot(2);
    Manager()->Ready();
    EXPECT_EQ(State(), GameState::CHOOSE_SKIN);
    // Choosing a skin waits for the user, so the test makes the change that the choice would lead
    // to.
    Manager()->GameStateController->ChangeState(GameState::SHOW_ROLE);
    RunUntil(3, [this] { return State() == GameState::IN_GAME; });
    EXPECT_EQ(State(), GameState::IN_GAME);
}

TEST_F(GameFlowTest, HiderOutlastingTheClockWinsTwoSecondsLaterAndStoresTheNextLevel) {
    Boot();
    PlayFromLobby();
    const Ref<LevelManager> level = Level();
    ASSERT_EQ(level->characters.size(), 4u);
    EXPECT_TRUE(std::find(level->hiders.begin(), level->hiders.end(), Player()) != level->hiders.end());

    // The result is decided while the state is still IN_GAME; the end of the game follows 2 s
    // later, which the runs of 1.9 and 0.2 s close in on.
    RunUntil(kPlaySeconds + 1, [&] { return level->Result != LevelResult::NotDecided; });
    EXPECT_EQ(level->Result, LevelResult::Win);
    Run(1.9);
    EXPECT_EQ(State(), GameState::IN_GAME);
    Run(0.2);
    EXPECT_EQ(State(), GameState::END_GAME);
    EXPECT_EQ(Manager()->CurrentLevel(), 2);
    EXPECT_EQ(Record().level, 2);
    EXPECT_EQ(Record().displayLevel, 2);
    // The win is counted for level 1, the one just played, although the current level is already
    // 2.
    EXPECT_EQ(PlayerDataManager::Instance->GetLevelResult(1, LevelResult::Win), 1);
    for (const Ref<Character>& character : level->characters) EXPECT_FALSE(character->CanMove());
}

TEST_F(GameFlowTest, ThePlayersTrackerRunsOnlyWhilePlaying) {
    Boot();
    PlayFromLobby();
    // Asks for the player and the tracker anew on each call, so no old reference is kept over the
    // change of state.
    const auto tracker = [this] { return Player()->TargetTracker(); };
    ASSERT_TRUE(tracker());
    EXPECT_TRUE(tracker()->IsActiveAndEnabled());
    EXPECT_FALSE(tracker()->IsExactPosition()) << "the path is drawn on the combat lesson only";
    // The clock, then the 2 s before the end of the game, and a second to spare.
    RunUntil(kPlaySeconds + 3, [&] { return State() == GameState::END_GAME; });
    ASSERT_EQ(State(), GameState::END_GAME);
    EXPECT_FALSE(tracker()->IsActiveAndEnabled());
}

TEST_F(GameFlowTest, CaptureShowsTheLossOnceTheSleepPoseIsPastEightyAndKeepsTheRecord) {
    Boot();
    PlayFromLobby();
    // Past the five seconds in which the player cannot die; before that, Die would not take effect
    // and the assertion below would fail.
    Run(5.5);
    ASSERT_TRUE(Player()->Die(Level()->seekers.front()));
    Player()->SetIsAlive(false);
    // Longer than the 2 s delay of a win. A loss does not wait for a time but for the sleep pose,
    // which has not moved yet, so play is still on.
    Run(3);
    EXPECT_EQ(Level()->Result, LevelResult::Lose);
    EXPECT_EQ(State(), GameState::IN_GAME);
    // 85 is past the threshold of 80, and the loss shows within two steps.
    SetSleepPose(85);
    Step(2);
    EXPECT_EQ(State(), GameState::END_GAME);
    EXPECT_EQ(Record().displayLevel, 1);
    EXPECT_EQ(PlayerDataManager::Instance->GetLevelResult(1, LevelResult::Lose), 1);
}

TEST_F(GameFlowTest, SeekerWinsOnceEveryHiderIsFoundAndLosesOnTheClock) {
    // The scene has to be chosen before Boot loads it.
    bonusScene = true;
    Boot();
    Manager()->Ready();
    RunUntil(4, [this] { return State() == GameState::IN_GAME; });
    EXPECT_EQ(Manager()->CurrentGameMode(), GameMode::SEEK);
    EXPECT_TRUE(HasRole(Player()->Role(), Role::Seeker | Role::Manual));
    const Ref<LevelManager> level = Level();
    ASSERT_EQ(level->hiders.size(), 3u);
    for (const Ref<Character>& hider : level->hiders) {
        EXPECT_FALSE(HasRole(hider->Role(), Role::Manual));
        EXPECT_TRUE(hider->ModelOutline()->Enabled()) << "a seeking user finds hiders by their outline";
        // The result is decided with the last of the three deaths, which the user causes.
        hider->Die(Player());
    }
    EXPECT_EQ(level->Result, LevelResult::Win);
    // Two steps are enough: a seeker's win is shown at once, without the 2 s that a hider's win on
    // the clock waits.
    Step(2);
    EXPECT_EQ(State(), GameState::END_GAME);
    // Every death on a bonus level pays.
    EXPECT_EQ(Manager()->Profile.GetGold(), 300 + 3 * LevelManager::kBonusGoldPerDeath);
}

TEST_F(GameFlowTest, AIHidersTeaseOnlyAUserWhoHidesAmongThem) {
    for (const bool seeking : {false, true}) {
        SCOPED_TRACE(seeking ? "user seeking" : "user hiding");
        Restart();
        bonusScene = seeking;
        Boot();
        PlayFromLobby();
        ASSERT_EQ(Manager()->CurrentGameMode(), seeking ? GameMode::SEEK : GameMode::HIDE);
        for (const Ref<Character>& hider : Level()->hiders) {
            if (hider->IsPlayer) continue;
            // The first move behaviour holds the transitions looked at here. Teasing is one of
            // them, recognised by its type, and it must be missing when the user is the seeker.
            const auto& patrol = hider->Mover()->MoveBehaviours()[0]->Transitions();
            const bool teases = std::any_of(patrol.begin(), patrol.end(), [](const auto& transition) {
                return dynamic_cast<ScarePlayerTransition*>(transition.get()) != nullptr;
            });
            EXPECT_EQ(teases, !seeking);
        }
    }
}

TEST_F(GameFlowTest, TimeOutDecidesBySideAndBonus) {
    struct Case {
        bool bonus;
        int points;
        LevelResult expected;
    };
    // One spawn point keeps a bonus level in HIDE; an ordinary level is always HIDE.
    for (const Case& c :
         {Case{false, 5, LevelResult::Win}, Case{true, 5, LevelResult::Win}, Case{true, 1, LevelResult::Win}}) {
        Restart();
        bonusScene = c.bonus;
        pointCount = c.points;
        // With a single spawn point the setup is cut down to one hider and no seekers.
        if (c.points == 1) {
            table[0].GameModes[0].HiderAmount = 1;
            table[0].GameModes[0].SeekerSetups.clear();
        }
        Boot();
        PlayFromLobby();
        const Ref<LevelManager> level = Level();
        RunUntil(kPlaySeconds + 1, [&] { return level->Result != LevelResult::NotDecided; });
        // On a bonus level running out of time is a win on either side: five points put the user
        // in SEEK and one point in HIDE, and both expect Win.
        EXPECT_EQ(level->Result, c.expected) << c.bonus << " " << c.points;
        EXPECT_EQ(Manager()->CurrentGameMode(), c.bonus && c.points > 1 ? GameMode::SEEK : GameMode::HIDE);
    }
    // A seeker on an ordinary level loses on the clock.
    Restart();
    bonusScene = false;
    pointCount = 5;
    Boot();
    Manager()->Ready();
    Run(0.1);
    const Ref<LevelManager> level = Level();
    // An ordinary level always makes the user a hider, so the role is changed by hand. The clock
    // is set to 0 and the result asked for directly, without playing the level through.
    level->player->SetRole(Role::Seeker | Role::Manual | Role::Daddy);
    level->timeRemainToPlay = 0;
    EXPECT_EQ(level->CheckGameResult(), LevelResult::Lose);
}

TEST_F(GameFlowTest, ReviveRenewsThePlayerAndPlaysOnImmortal) {
    Boot();
    PlayFromLobby();
    // Long enough for the first five seconds without dying to be over.
    Run(10);
    Player()->Die(Level()->seekers.front());
    Player()->SetIsAlive(false);
    SetSleepPose(90);
    RunUntil(2, [this] { return State() == GameState::END_GAME; });
    ASSERT_EQ(State(), GameState::END_GAME);

    // Revival gives back a living player, an undecided result and the full clock, not the time
    // that was left at the loss.
    Manager()->Revive();
    EXPECT_EQ(State(), GameState::IN_GAME);
    EXPECT_EQ(Log::CountRecent("ChangeState: REVIVE -> IN_GAME"), 1);
    EXPECT_TRUE(Player()->IsAlive());
    EXPECT_EQ(Level()->Result, LevelResult::NotDecided);
    EXPECT_FLOAT_EQ(Level()->TimeRemainToPlay(), kPlaySeconds);
    EXPECT_FLOAT_EQ(Level()->TimeToCrazyMode(), 45);
    // The five seconds start again from the revival: still protected at 4.5 s, no longer at 5.5 s.
    Run(4.5);
    EXPECT_FALSE(Player()->CanDie());
    Run(1);
    EXPECT_TRUE(Player()->CanDie());

    // Lost again, the loss counts again.
    SetSleepPose(0);
    // The pose was set back to 0 first. Left at 90, it would already be past 80 at the moment of
    // this second death, before the new pose is reached.
    Player()->Die(Level()->seekers.front());
    Player()->SetIsAlive(false);
    SetSleepPose(90);
    RunUntil(2, [this] { return State() == GameState::END_GAME; });
    // Both losses belong to level 1, as a revival does not begin a new level.
    EXPECT_EQ(PlayerDataManager::Instance->GetLevelResult(1, LevelResult::Lose), 2);
}

TEST_F(GameFlowTest, NextLevelFollowsTheScenesThenLoopsSkippingBonusLevels) {
    Boot();
    struct Case {
        int current;
        int reached;
        std::vector<int> bonus;
        int expected;
    };
    // Six scenes in the build: levels 1 to 4 have scenes of their own, then the loop draws from [5, 5).
    for (const Case& c :
         {Case{1, 1, {}, 2}, Case{3, 3, {}, 4}, Case{4, 4, {}, 5}, Case{9, 9, {}, 5}, Case{4, 4, {5}, 6}}) {
        // Below the end of the scenes the answer is one more than the current level. Level 9 is
        // past them and falls into the loop, whose empty range gives 5. With 5 marked as a bonus
        // level, going on from 4 skips it and gives 6.
        Manager()->SetCurrentLevel(c.current);
        PlayerDataManager::Instance->SetMaxLevelReached(c.reached);
        Manager()->bonusLevels = c.bonus;
        EXPECT_EQ(Manager()->GetNextLevel(), c.expected) << c.current;
    }
}

TEST_F(GameFlowTest, DisplayedLevelsPastTheTableLoopFromTheFifthEntry) {
    Boot(5, 9);
    // The entry is drawn at random, so one tap proves little; each call of Ready draws again.
    for (int tap = 0; tap < 20; ++tap) {
        Manager()->Ready();
        // LevelData points into the levelDatas array, so subtracting its start gives the index.
        // The bounds of 4 and 5 are the fifth and sixth entries.
        const int index = static_cast<int>(Manager()->LevelData - Manager()->levelDatas.data());
        EXPECT_GE(index, 4);
        EXPECT_LT(index, 6);
    }
}

TEST_F(GameFlowTest, LevelFiveAndLaterLoadOneOfTheLastTwoScenes) {
    Boot(5);
    EXPECT_THAT(Scenes::Active().BuildIndex(), testing::AnyOf(4, 5));
    Manager()->LoadLevelScene(4);
    // The scene does not load within the call; the level can be asked for once it is there.
    RunUntil(1, [this] { return Level() != nullptr; });
    EXPECT_EQ(Scenes::Active().BuildIndex(), 5);
    Manager()->LoadLevelScene(0);
    RunUntil(1, [this] { return Level() != nullptr; });
    EXPECT_EQ(Scenes::Active().BuildIndex(), 2);
    EXPECT_EQ(Record().level, 1);
    // Still two scenes open after three loads, so each load has to close the level scene before
    // it.
    EXPECT_EQ(Scenes::Open().size(), 2u);
}

TEST_F(GameFlowTest, EndOfGameInterstitialSkipsTheFirstLevels) {
    Boot();
    struct Case {
        int level;
        bool win;
        int shown;
    };
    for (const Case& c : {Case{1, false, 0}, Case{2, false, 1}, Case{2, true, 0}, Case{3, true, 1}}) {
        Manager()->SetCurrentLevel(c.level);
        // The log keeps earlier entries, so each case counts just what its own call added.
        const int before = Log::CountRecent("Interstitial \"end_game\"");
        // A win has already moved the current level on, so level 2 with a win means that level 1
        // was played, and nothing is shown, the same as for a loss on level 1.
        Manager()->ShowInterAdsEndGame("end_game", c.win);
        EXPECT_EQ(Log::CountRecent("Interstitial \"end_game\"") - before, c.shown) << c.level << c.win;
    }
}

// Faults the game once had.

TEST_F(GameFlowTest, DebugKeysWaitForTheLevelToBeSetUp) {
    Boot();
    // In play L loses and K wins the level at once. In the lobby neither may decide a level that
    // has not started.
    Press(Key::L);
    Press(Key::K);
    EXPECT_EQ(State(), GameState::LOBBY);
    EXPECT_EQ(Level()->Result, LevelResult::NotDecided);
    PlayFromLobby();
    Press(Key::L);
    EXPECT_EQ(Level()->Result, LevelResult::Lose);
}

TEST_F(GameFlowTest, NoPauseOnceTheResultIsDecided) {
    Boot();
    PlayFromLobby();
    Press(Key::K);
    // The pause comes after the win but within the 2 s before the end of the game. It must not
    // take hold, and the end still arrives with the next level stored.
    Manager()->Pause();
    EXPECT_FALSE(Manager()->CanPause());
    Run(2.5);
    EXPECT_EQ(State(), GameState::END_GAME);
    EXPECT_EQ(Record().displayLevel, 2);
}

TEST_F(GameFlowTest, HomeDuringTheDelayedEndEndsInTheNextLobbyWithoutAResult) {
    Boot();
    PlayFromLobby();
    Press(Key::K);
    // Leaves while the end of the game is still waiting for its 2 s.
    GoHome();
    EXPECT_EQ(State(), GameState::LOBBY);
    // Longer than that wait, so an end left over from the old level would have fired by now, in
    // the new lobby.
    Run(3);
    EXPECT_EQ(State(), GameState::LOBBY);
    EXPECT_EQ(Log::CountRecent("-> END_GAME"), 0);
    EXPECT_TRUE(Level());
    EXPECT_FALSE(Level()->IsStarted());
}

TEST_F(GameFlowTest, HomeLeavesNothingOfTheOldLevelRunning) {
    Boot();
    // The lobby has timers of its own, so this count is the measure for later and not 0.
    const int lobbyTimers = Timers::RunningCount();
    PlayFromLobby();
    const Ref<Character> player = Player();
    Run(1);
    // Play has to add timers first, or the equal count after going home would prove nothing.
    EXPECT_GT(Timers::RunningCount(), lobbyTimers);
    GoHome();
    RunUntil(1, [this] { return Level() != nullptr; });
    EXPECT_EQ(State(), GameState::LOBBY);
    // The reference empties when its character is destroyed, which shows that the old level is
    // really gone.
    EXPECT_FALSE(player);
    EXPECT_EQ(Timers::RunningCount(), lobbyTimers);
    // The next level plays as the first did.
    PlayFromLobby();
    EXPECT_EQ(State(), GameState::IN_GAME);
    // The protection at the start of play is set up again for the new player.
    EXPECT_FALSE(Player()->CanDie());
}

}  // namespace
