/*
 * Puts the lose screen and the speed-run win screen into a booted game and checks what they show,
 * what they pay and where they send the flow. The tests bring the level to the state they need,
 * open the screen by hand with Show, then move simulated time on with Run and read the widgets.
 * Video payments need the fixture with local ads, which is booted before the button is tapped.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"
#include "screens/ScreensWorld.h"
#include "screens/end/UIVictorySpeedRun.h"
#include "screens/end/UiLose.h"
#include "support/LocalAds.h"

namespace {

class EndScreensTest : public ScreensWorld {
protected:
    // The screen is opened by hand once the level reports END_GAME, so a test starts from a
    // finished loss with the whole countdown still ahead.
    void LoseAndOpen() {
        BootWithScreens();
        PlayFromLobby();
        Press(Key::L);
        RunUntil(5, [this] { return State() == GameState::END_GAME; });
        screens.lose->Show(true, true);
    }
};

TEST_F(EndScreensTest, ReviveIsOfferedForTenSecondsThenTheScreenWaits) {
    LoseAndOpen();
    const Ref<SceneObject> offer = screens.lose->btnSkipLevel->Object();
    Run(5);
    EXPECT_NEAR(screens.lose->imgSkipLevelBg->fillAmount, 0.5f, 0.02f);
    // This makes 9.9 seconds in total, just short of the end; the 0.2 below makes 10.1 and has to
    // take the offer away.
    Run(4.9);
    EXPECT_TRUE(offer->IsActive());
    Run(0.2);
    EXPECT_FALSE(offer->IsActive());
    EXPECT_TRUE(screens.lose->IsShow()) << "the countdown only takes the offer away";

    // Shown again, the offer comes back with a fresh countdown.
    screens.lose->Show(false, true);
    screens.lose->Show(true, true);
    EXPECT_TRUE(offer->IsActive());
    EXPECT_FLOAT_EQ(screens.lose->imgSkipLevelBg->fillAmount, 1);
}

TEST_F(EndScreensTest, ARewardRevivesOnlyWhileTheScreenIsUp) {
    LoseAndOpen();
    screens.lose->OnReward(1);
    Run(0.3);
    EXPECT_EQ(State(), GameState::IN_GAME);
    EXPECT_FALSE(screens.lose->IsShow());

    // The revived level is lost a second time, but now the screen is hidden before the reward
    // comes, so the state must stay END_GAME.
    Press(Key::L);
    RunUntil(5, [this] { return State() == GameState::END_GAME; });
    screens.lose->Show(true, true);
    screens.lose->Show(false, true);
    screens.lose->OnReward(0);
    Run(0.5);
    EXPECT_EQ(State(), GameState::END_GAME);
}

TEST_F(EndScreensTest, RetryPlaysTheLostLevelAgain) {
    LoseAndOpen();
    const Ref<LevelManager> lost = Level();
    TapButton("UiLose.btnRetry");
    EXPECT_FALSE(screens.lose->IsShow());
    // Both halves are needed: between two levels Level() may be empty, and an empty one could pass
    // for the new level.
    RunUntil(2, [&] { return Level() && Level() != lost; });
    EXPECT_EQ(State(), GameState::LOBBY);
    EXPECT_EQ(Manager()->CurrentLevel(), 1);
}

TEST_F(EndScreensTest, SpeedRunPaysPerFindAndKeepsTheBestScore) {
    BootWithScreens();
    PlayFromLobby();
    Quenda::UIVictorySpeedRun& win = *screens.speedRunWin;
    // HIDE counts one more than the hiders found and pays 10 each, so 4 found gives 5 and 50
    // coins. SEEK counts the finds as they are at 90 each, so 4 gives 360.
    struct Case {
        GameMode mode;
        int found;
        int count;
        int gold;
        bool badge;
    };
    // The first HIDE run sets a record; the same count again does not.
    for (const Case c : {Case{GameMode::HIDE, 4, 5, 50, true}, Case{GameMode::HIDE, 4, 5, 50, false},
                         Case{GameMode::SEEK, 4, 4, 360, true}}) {
        Manager()->LevelData->ActiveGameModeData->GameMode = c.mode;
        Level()->hiderFoundCount = c.found;
        // Hiding first lets the later cases open the screen afresh with their own figures.
        win.Show(false, true);
        win.Show(true, true);
        EXPECT_EQ(win.txtgold->text, fmt::format("COLLECT {}", c.gold));
        EXPECT_EQ(win.txtGoldX3->text, fmt::format("+{}", c.gold * 3));
        // The counter has reached its total by 2.1 seconds with the badge still hidden; a record
        // brings the badge in by 2.9.
        Run(2.1);
        EXPECT_EQ(win.txtCount->text, std::to_string(c.count));
        EXPECT_FALSE(win.objHighScore->IsActive());
        Run(0.8);
        EXPECT_EQ(win.objHighScore->IsActive(), c.badge);
    }
}

class SpeedRunVideoTest : public WithLocalAds<EndScreensTest> {};

TEST_F(SpeedRunVideoTest, TheVideoTriplesTheFindsCoinsOnceAndTheNextLevelComes) {
    BootWithScreens();
    BootAds();
    PlayFromLobby();
    Quenda::UIVictorySpeedRun& win = *screens.speedRunWin;
    Manager()->LevelData->ActiveGameModeData->GameMode = GameMode::SEEK;
    Level()->hiderFoundCount = 2;
    const Ref<LevelManager> played = Level();
    win.Show(true, true);
    // Read after the screen is up, so the difference is what the video alone pays: 2 finds * 90 *
    // 3 = 540.
    const int before = Manager()->Profile.GetGold();
    TapButton("UIVictorySpeedRun.btnX3");
    WatchVideo();
    EXPECT_EQ(Manager()->Profile.GetGold(), before + 2 * 90 * 3);
    EXPECT_FALSE(win.btnNoThanks->interactable) << "one payment a win";
    Run(0.6);
    EXPECT_FALSE(win.IsShow());
    RunUntil(2, [&] { return Level() && Level() != played; });
    EXPECT_EQ(State(), GameState::LOBBY);
}

}  // namespace
