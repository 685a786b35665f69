/*
 * Checks the lobby screen and the coin bar: starting a level from the play button, the key icons,
 * the count towards the wallet's gold, the coin burst and the bar's scale in play. The world tests
 * change the game's data or tap a button, let time run and then read the widgets. The scale is a
 * plain function of the screen size and is tested without a world.
 */
#include "core/progress/PlayerDataManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"
#include "screens/ScreensWorld.h"
#include "screens/lobby/GoldReward.h"
#include "screens/lobby/UiMainLobby.h"
#include "screens/lobby/UiResources.h"

namespace {

class LobbyTest : public ScreensWorld {
protected:
    // ActiveMainLobby does not bring back a play button that was put away, so the button is
    // switched on separately.
    void ShowLobby() {
        screens.lobby->ActiveMainLobby();
        screens.lobby->btnTapToPlay->Object().SetActive(true);
        // The loading cover fades out first.
        Run(0.5);
    }
};

TEST_F(LobbyTest, PlayTapStartsTheLevelAndPutsTheLobbyAway) {
    BootWithScreens();
    ShowLobby();
    EXPECT_EQ(screens.lobby->txtCurrentLevel->text, "LEVEL 1");
    TapButton("UiMainLobby.btnTapToPlay");
    EXPECT_NE(State(), GameState::LOBBY);
    EXPECT_FALSE(screens.lobby->IsShow());
    EXPECT_FALSE(screens.lobby->Object().IsActive());
    EXPECT_FALSE(screens.lobby->backGround->Object().IsActive());
    screens.lobby->ActiveMainLobby();
    EXPECT_FALSE(screens.lobby->btnTapToPlay->Object().IsActive()) << "until the next level scene brings it back";
}

TEST_F(LobbyTest, PlayTapIsRefusedUntilALevelIsLoaded) {
    BootWithScreens();
    ShowLobby();
    Manager()->LoadLevel();
    // Counted before and after the click, because the boot may already have logged the same line.
    const int refusals = Log::CountRecent("LevelManager null");
    // The loading cover is up by now: the tap comes without a finger.
    screens.lobby->btnTapToPlay->Click();
    EXPECT_EQ(Log::CountRecent("LevelManager null"), refusals + 1);
    EXPECT_TRUE(screens.lobby->IsShow());
}

TEST_F(LobbyTest, LightsAtMostThreeKeys) {
    BootWithScreens();
    // Five keys in store still light three icons. The count is set before the lobby is activated,
    // which is when the icons are brought up to date.
    for (const auto& [keys, lit] : {std::pair{0, 0}, {2, 2}, {5, 3}}) {
        PlayerDataManager::Instance->SetKey(keys);
        screens.lobby->ActiveMainLobby();
        int shown = 0;
        for (const Ref<UiImage>& key : screens.lobby->listImgKeys) {
            shown += key->sprite.name == "key-lit";
        }
        EXPECT_EQ(shown, lit) << keys << " keys";
    }
}

TEST_F(LobbyTest, ResourceBarCountsUpToTheWalletEvenWhilePaused) {
    BootWithScreens();
    Step(2);
    Label& gold = *screens.resources->txtGold;
    EXPECT_EQ(gold.text, "300");
    const float seconds = screens.resources->goldReward->AnimationTime();
    ASSERT_GT(seconds, 0.5f);
    // At scale 0 scaled time stands still, so the count can only finish if it runs on unscaled
    // time.
    Time::SetScale(0);
    Manager()->Profile.AddGold(200, "test");
    Run(seconds / 2);
    const int halfway = std::stoi(gold.text);
    EXPECT_GT(halfway, 300);
    EXPECT_LT(halfway, 500);
    Run(seconds / 2 + 0.1);
    EXPECT_EQ(gold.text, "500");
    Manager()->Profile.RemoveGold(50, "test");
    // The bar counts down as well as up, within the same animation time.
    Run(seconds + 0.1);
    EXPECT_EQ(gold.text, "450");
    Time::SetScale(1);
}

TEST_F(LobbyTest, EveryArrivingCoinShakesTheBar) {
    BootWithScreens();
    GoldReward& burst = *screens.resources->goldReward;
    int arrivals = 0;
    // The event is raised for each coin that lands and not once a burst, so the arrivals must
    // match the number of coins.
    burst.OnCompleted.Subscribe(burst, [&] { ++arrivals; });
    screens.resources->isWaitingToIncrease = true;
    burst.Play(Vec2(640, 360));
    Run(burst.AnimationTime() + 0.2);
    EXPECT_EQ(arrivals, static_cast<int>(burst.coins.size()));
    EXPECT_FALSE(screens.resources->isWaitingToIncrease);
    for (const Ref<RectTransform>& coin : burst.coins) EXPECT_FALSE(coin->Object().IsActive());
}

// The first two screens are both 16:9 and get the same scale, so it follows the screen's shape and
// not its pixels. The wider 20:9 screen reaches the cap of 0.8.
TEST(ResourceBarScale, ShrinksTheCoinBlockInPlayUpToItsCap) {
    EXPECT_NEAR(UiResources::InGameScale({1920, 1080}), 0.7466f, 1e-3f);
    EXPECT_NEAR(UiResources::InGameScale({1280, 720}), 0.7466f, 1e-3f);
    EXPECT_FLOAT_EQ(UiResources::InGameScale({2400, 1080}), 0.8f);
}

}  // namespace
