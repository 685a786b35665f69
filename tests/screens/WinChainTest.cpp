/*
 * Follows a won level from the win screen through its payment and the first-wins reward to the
 * next level, and checks the screen's entrance and its moving bonus bar. The common start wins the
 * first level, opens the screen and lets the entrance play out, so a test that looks at the
 * entrance itself calls Init again. Payment comes from a plain collect or from a video times the
 * bar's multiplier, and either one closes the screen. The reward to give next is an index in the
 * key-value store, which the tests read and also set directly.
 */
#include "core/progress/PowerUpData.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "screens/ScreensWorld.h"
#include "screens/win/ForceBar.h"
#include "screens/win/UiReward.h"
#include "screens/win/UiWin.h"
#include "support/LocalAds.h"

namespace {

class WinChainTest : public ScreensWorld {
protected:
    /// Wins the first level and opens the win screen as the end of the level does.
    void WinAndOpen() {
        BootWithScreens();
        PlayFromLobby();
        Press(Key::K);
        RunUntil(4, [this] { return State() == GameState::END_GAME; });
        screens.win->Show(true, true);
        screens.win->Init(100);
        // The entrance takes about two seconds, so the buttons can be tapped and the bar has
        // landed after this wait.
        Run(2.5);
    }
};

class WinVideoTest : public WithLocalAds<WinChainTest> {};

TEST_F(WinVideoTest, TheVideoPaysTheGoldTimesTheHandlesSectionOnceAndMovesOn) {
    WinAndOpen();
    BootAds();
    Quenda::UI::ForceBar& bar = *screens.win->forceBar;
    const int before = Manager()->Profile.GetGold();
    TapButton("UiWin.btnX3Coin");
    // The position and the multiplier are read before the video runs, so a handle that kept moving
    // behind the video would no longer match.
    const float frozen = bar.handle->anchoredPosition.x;
    const int multiplier = bar.GetValue();
    WatchVideo();
    EXPECT_FLOAT_EQ(bar.handle->anchoredPosition.x, frozen) << "the handle stops at the tap";
    EXPECT_EQ(Manager()->Profile.GetGold(), before + 100 * multiplier);
    EXPECT_FALSE(screens.win->btnX3Coin->Object().IsActive());
    EXPECT_FALSE(CanReach("UiWin.btnCollectGold")) << "one payment a win";
    Run(0.6);
    EXPECT_FALSE(screens.win->IsShow()) << "the chain goes on as after a collect";
}

TEST_F(WinChainTest, CollectPaysThenClosesRewardsAndLoadsTheNextLevel) {
    WinAndOpen();
    EXPECT_EQ(screens.win->txtCoin->text, "COLLECT 100");
    const int before = Manager()->Profile.GetGold();
    const Ref<LevelManager> won = Level();
    TapButton("UiWin.btnCollectGold");
    EXPECT_EQ(Manager()->Profile.GetGold(), before + 100);
    EXPECT_FALSE(screens.win->btnCollectGold->interactable);
    EXPECT_FALSE(CanReach("UiWin.btnCollectGold")) << "one collect a win";

    // The screen closes first, then the first-wins reward shows while the level waits.
    Run(0.6);
    EXPECT_FALSE(screens.win->IsShow());
    EXPECT_TRUE(screens.reward->Object().IsActive());
    // The stored index moves from 0 to 1 as the sprint is given, so the next win starts from the
    // second reward.
    EXPECT_EQ(KeyValueStore::Current().GetInt(UiWin::kRewardSkillKey, 0), 1);
    EXPECT_EQ(Quenda::Crandle::PowerUpData::SprintCount(), 1);
    EXPECT_EQ(Level(), won) << "no load while the reward shows";

    // Three seconds without a touch close it, and the next level comes in.
    Run(3.1);
    EXPECT_FALSE(screens.reward->Object().IsActive());
    RunUntil(2, [&] { return Level() && Level() != won && State() == GameState::LOBBY; });
    EXPECT_NE(Level(), won);
    EXPECT_EQ(State(), GameState::LOBBY);
}

TEST_F(WinChainTest, FirstThreeWinsUnlockSprintEyeAndInvisibleThenNothing) {
    WinAndOpen();
    // The index is set directly instead of winning four levels. Index 3 lies past the last reward:
    // no screen opens and the stored value stays at 3.
    for (const int index : {0, 1, 2, 3}) {
        KeyValueStore::Current().SetInt(UiWin::kRewardSkillKey, index);
        // Four in stock tells setting from adding: the eye reward must leave 1, where adding would
        // leave 5.
        Quenda::Crandle::PowerUpData::SetEyeCount(4);
        Level()->Result = Quenda::LevelResult::Win;
        // The reward is checked with no step in between, so the sequence has to open it before its
        // first wait.
        screens.win->StartSequence(screens.win->IEOpenReward());
        EXPECT_EQ(screens.reward->Object().IsActive(), index < 3);
        if (index == 1) {
            EXPECT_EQ(Quenda::Crandle::PowerUpData::EyeCount(), 1) << "set to one, not added";
        }
        EXPECT_EQ(KeyValueStore::Current().GetInt(UiWin::kRewardSkillKey, 0), index < 3 ? index + 1 : 3);
        screens.reward->Close();
        Step(2);
    }
    EXPECT_EQ(Quenda::Crandle::PowerUpData::SprintCount(), 1);
    EXPECT_EQ(Quenda::Crandle::PowerUpData::InvisibleCount(), 1);
}

TEST_F(WinChainTest, BonusTextFollowsTheHandleAndTheBarTopsOutAtItsEnd) {
    WinAndOpen();
    Quenda::UI::ForceBar& bar = *screens.win->forceBar;
    // A running bar would move the handle off the positions set below.
    bar.StopRunning();
    bar.MinPosition = 0;
    bar.MaxPosition = 500;
    // The range includes its end: 500 still gives 2, like 499. Positions outside it, -1 and 600,
    // fall back to 1, so the bonus is then the plain 100.
    for (const auto& [x, multiplier] : {std::pair{250.0f, 6}, {499.0f, 2}, {500.0f, 2}, {-1.0f, 1}, {600.0f, 1}}) {
        bar.handle->anchoredPosition.x = x;
        EXPECT_EQ(bar.GetValue(), multiplier) << x;
        // The text is brought up to date on the next step; at 250 the multiplier of 6 makes it
        // +600.
        Step();
        EXPECT_EQ(screens.win->txtCoinBonus->text, fmt::format("+{}", 100 * multiplier)) << x;
    }
}

TEST_F(WinChainTest, TheRewardCardLandsWithTheBarNotBefore) {
    WinAndOpen();
    const Ref<SceneObject> card = screens.win->forceBar->Object().Find("rewardCard");
    ASSERT_TRUE(card);
    EXPECT_TRUE(card->IsActiveInHierarchy());
    // The card is already up from the first entrance. A second Init starts the entrance over, so
    // the card must be hidden again until the bar lands.
    screens.win->Init(100);
    // The ribbon and the title are in by one second; the bar lands about two seconds in.
    Run(1);
    EXPECT_TRUE(screens.win->ribbon->IsActiveInHierarchy());
    EXPECT_FALSE(card->IsActiveInHierarchy()) << "an empty card while the title drops in";
    Run(1.5);
    EXPECT_TRUE(card->IsActiveInHierarchy());
}

TEST_F(WinChainTest, TheRibbonGrowsInRatherThanStandingOverTheFiguresFromTheFirstFrame) {
    WinAndOpen();
    screens.win->Init(100);
    // Two steps in, the ribbon has to be active yet under half its size; standing at full scale
    // from the start would fail here.
    Step(2);
    ASSERT_TRUE(screens.win->ribbon->IsActiveInHierarchy());
    EXPECT_LT(screens.win->ribbon->LocalScale().x, 0.5f);
    Run(1);
    EXPECT_NEAR(screens.win->ribbon->LocalScale().x, 1, 1e-3f);
}

TEST_F(WinChainTest, ShowingTheScreenAgainKeepsOnePulse) {
    WinAndOpen();
    SceneObject& button = screens.win->btnX3Coin->Object();
    // Kill returns how many tweens it stopped, so it serves as a counter. It also clears the
    // button, so the later count comes from the two Init calls alone; if the second did not
    // replace the first one's pulse, the number would be higher.
    const int once = Tweens::Kill(button);
    screens.win->Init(100);
    screens.win->Init(100);
    Run(2.5);
    EXPECT_EQ(Tweens::Kill(button), once);
}

}  // namespace
