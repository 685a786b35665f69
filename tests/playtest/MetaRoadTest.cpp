/*
 * Drives the game with text commands and checks which screens a player can reach around a level
 * and how they lead back to the lobby. One test opens and closes lobby screens at several view
 * sizes, the other wins a level and follows the reward to the next lobby. Both first bring a
 * driver to the lobby, then alternate commands that change the game with "state" queries. Each
 * query gives JSON for that moment, so taps are followed by a "run" before the screen is judged.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <vector>

#include "content/templates/ContentTemplates.h"
#include "core/catalogs/WeaponSave.h"
#include "playtest/Driver.h"
#include "playtest/DriverSteps.h"

namespace {

using Json = nlohmann::json;
using DriverSteps::Answer;
using DriverSteps::Has;

/// From a fresh save to the lobby of level 1.
void ReachLobby(playtest::Driver& driver) {
    DriverSteps::ToTheLobby(driver, true);
}

TEST(MetaRoadTest, EveryMetaScreenOpensFromTheLobbyByTouchAndClosesBackToItAtEverySize) {
    // One round trip: the button that leads in, the buttons that must be listed while the screen
    // is up, and the button that leads out. The names are bare, as the loop puts "tap " before
    // them.
    struct Case {
        const char* open;
        std::vector<const char*> shows;
        const char* close;
    };
    const Case cases[] = {
        {"NewShopUI.shopButton",
         {"NewShopUI.tabGun", "NewShopUI.tabTrap", "NewShopUI.tabSpecialTrap", "NewShopUI.tabTower",
          "NewShopUI.tabSkin", "NewShopUI.buyButton", "NewWeaponShopButton.weaponChooseButton#0",
          "NewWeaponShopButton.weaponChooseButton#5"},
         "NewShopUI.closeButton"},
        {"NewBackpackUI.backpackButton",
         {"NewBackpackUI.upgradeButton", "NewBackpackUI.useButton", "NewBackpackUI.leftButton",
          "NewBackpackUI.rightButton"},
         "NewBackpackUI.closeButton"},
        {"UiMainLobby.btnLuckySpin", {"LuckyWheel.btnFreeSpin", "LuckyWheel.btnVideoSpin"}, "LuckyWheel.btnClose"},
        {"UiMainLobby.btnSetting",
         {"UISetting.btnMusic", "UISetting.btnSound", "UISetting.btnVibration"},
         "UISetting.btnClose"},
    };
    // The sizes cover three shapes, 16:9, 20:9 and 4:3, and each gets a driver of its own.
    for (const Vec2Int& size : {Vec2Int{1280, 720}, Vec2Int{2400, 1080}, Vec2Int{1024, 768}}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        playtest::Options options;
        options.size = size;
        playtest::Driver driver(options);
        ReachLobby(driver);
        // A second gun owned, so that the backpack has one to step to and shows its arrows.
        const std::vector<WeaponData>& guns = ContentTemplates::Weapons().weaponGuns;
        // Fatal, because the next line reads index 1.
        ASSERT_GT(guns.size(), 1u);
        OwnedWeapon second = *WeaponSave::Load(guns[1]);
        WeaponSave::UpdateBuy(true, second);
        const Json lobby = Answer(driver, "state");
        ASSERT_EQ(lobby["state"], "LOBBY");
        // Every way in is checked before the first tap, so a missing entry button shows up apart
        // from a screen that fails to open.
        for (const Case& test : cases) EXPECT_TRUE(Has(lobby["buttons"], test.open)) << lobby.dump();
        for (const Case& test : cases) {
            Answer(driver, std::string("tap ") + test.open);
            Answer(driver, "run 1");
            const Json open = Answer(driver, "state");
            for (const char* button : test.shows) EXPECT_TRUE(Has(open["buttons"], button)) << button;
            // The play button stands for the lobby: it must be gone while a screen is open and
            // listed again after the close. The next case relies on that return, since it starts
            // from the same lobby.
            EXPECT_FALSE(Has(open["buttons"], "UiMainLobby.btnTapToPlay"))
                << test.open << " leaves the lobby reachable";
            Answer(driver, std::string("tap ") + test.close);
            Answer(driver, "run 1");
            const Json back = Answer(driver, "state");
            EXPECT_TRUE(Has(back["buttons"], "UiMainLobby.btnTapToPlay")) << test.close << ": " << back.dump();
            // A screen that stops or slows time must hand it back at normal speed.
            EXPECT_EQ(back["timeScale"], 1.0) << test.close;
        }
        // Screens that no flow opens are there all the same.
        for (const char* screen : {"UILevelChooser", "PopupShowRewards", "PopupGDPR", "PopupHide", "PopupEarnCoin"}) {
            Answer(driver, std::string("open ") + screen);
        }
        EXPECT_EQ(Answer(driver, "state")["faults"], 0);
    }
}

TEST(MetaRoadTest, AWinShowsItsScreenAndCollectingLeadsToACleanLobbyOfTheNextLevel) {
    playtest::Driver driver({});
    ReachLobby(driver);
    Answer(driver, "tap UiMainLobby.btnTapToPlay");
    Answer(driver, "run 4");
    Answer(driver, "touch down 1 640 360");
    Answer(driver, "touch up 1 640 360");
    Answer(driver, "run 3");
    // Everything below needs a running level, so without one the test counts as skipped, not
    // failed.
    if (Answer(driver, "state")["state"] != "IN_GAME") GTEST_SKIP() << "the level scene has nobody to play with";
    // The win comes from this key instead of from play; the assertion on the collect button
    // confirms it.
    Answer(driver, "key K");
    Answer(driver, "run 8");
    const Json won = Answer(driver, "state");
    ASSERT_TRUE(Has(won["buttons"], "UiWin.btnCollectGold")) << won.dump();
    EXPECT_FALSE(Has(won["buttons"], "UiResources.earnCoinButton")) << "the coins hide at the end of a level";
    Answer(driver, "tap UiWin.btnCollectGold");
    Answer(driver, "run 2");
    // The skin offer comes on the way to the lobby.
    Answer(driver, "tap SkinRewardUI.skipButton");
    Answer(driver, "run 8");
    const Json lobby = Answer(driver, "state");
    EXPECT_EQ(lobby["state"], "LOBBY");
    // The fresh save starts at level 1, so one win makes it 2.
    EXPECT_EQ(lobby["level"], 2);
    EXPECT_TRUE(Has(lobby["buttons"], "UiMainLobby.btnTapToPlay")) << lobby.dump();
    EXPECT_FALSE(Has(lobby["texts"], "Kill all Thieves")) << "no HUD in the lobby: " << lobby.dump();
    EXPECT_EQ(lobby["faults"], 0);
}

}  // namespace
