/*
 * Tests a lose screen whose retry button fades in after a wait, and whose revive offer runs out
 * after ten seconds. LoseAndOpen plays a level, loses it and swaps this screen in for the usual
 * one. The tests then let time pass and watch the button, the offer and the game state.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"
#include "screens/ScreensWorld.h"
#include "screens/end/UiLose.h"
#include "screens/end/ui/UiLose.h"

namespace {

/// The lose screen that holds its retry back, put in place of the usual one: the level is lost and it is shown.
class LateRetryLoseTest : public ScreensWorld {
protected:
    // The screens must be booted first, since the recipe builds on their canvas. The usual lose
    // screen is hidden only after END_GAME is reached, and then this one is shown, which starts
    // its timers.
    Quenda::UI::UiLose& LoseAndOpen() {
        BootWithScreens();
        Quenda::UI::UiLose& lose = ScreenRecipes::LateRetryLose(*screens.canvas);
        PlayFromLobby();
        Press(Key::L);
        RunUntil(5, [this] { return State() == GameState::END_GAME; });
        screens.lose->Show(false, true);
        lose.Show(true, true);
        Step();
        return lose;
    }
};

TEST_F(LateRetryLoseTest, RetryWaitsThreeSecondsAndPlaysTheLostLevelAgain) {
    Quenda::UI::UiLose& lose = LoseAndOpen();
    EXPECT_FALSE(lose.btnRetry->interactable);
    EXPECT_FLOAT_EQ(lose.txtRetry->color.a, 0);
    // At 3.2 seconds the wait is over but the fade is not; at 3.7 both are, and the text rests at
    // an alpha of 0.8.
    Run(3.2);
    EXPECT_FALSE(lose.btnRetry->interactable) << "still fading in";
    Run(0.5);
    EXPECT_TRUE(lose.btnRetry->interactable);
    EXPECT_NEAR(lose.txtRetry->color.a, 0.8f, 0.01f);

    // Keeping the lost level lets the wait below tell a new one from it; the wait also passes over
    // a moment with no level.
    const Ref<LevelManager> lost = Level();
    lose.btnRetry->Click();
    EXPECT_FALSE(lose.IsShow());
    RunUntil(2, [&] { return Level() && Level() != lost; });
    EXPECT_EQ(State(), GameState::LOBBY);
    EXPECT_EQ(Manager()->CurrentLevel(), 1);
}

TEST_F(LateRetryLoseTest, TheReviveOfferLastsTenSecondsAndRevivesOnlyWhileShown) {
    Quenda::UI::UiLose& lose = LoseAndOpen();
    const Ref<SceneObject> offer = lose.btnSkipLevel->Object();
    EXPECT_TRUE(offer->IsActive());
    Run(5);
    EXPECT_NEAR(lose.imgSkipLevelBg->fillAmount, 0.5f, 0.02f);
    // This brings the total to 9.9 seconds, and the next 0.2 to 10.1, just past the end of the
    // offer.
    Run(4.9);
    EXPECT_TRUE(offer->IsActive());
    Run(0.2);
    EXPECT_FALSE(offer->IsActive());
    EXPECT_TRUE(lose.IsShow());

    lose.Show(false, true);
    lose.OnReward();
    Run(0.5);
    EXPECT_EQ(State(), GameState::END_GAME) << "a late reward revives nothing";

    // Showing the screen again starts the offer afresh with a full bar, and the same reward now
    // revives.
    lose.Show(true, true);
    EXPECT_FLOAT_EQ(lose.imgSkipLevelBg->fillAmount, 1);
    lose.OnReward();
    Run(0.3);
    EXPECT_FALSE(lose.IsShow());
    EXPECT_EQ(State(), GameState::IN_GAME);
}

}  // namespace
