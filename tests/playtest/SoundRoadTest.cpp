/*
 * Checks that tapping a button is heard, by looking at the effects channel right after the tap.
 * The tests cover the shop and backpack, the popups, and the ways out of the pause popup. Each
 * waits for a button to be reachable, taps it and asks at once whether the channel plays. Because
 * the channel is shared by all taps, time has to run between them, or an earlier click could pass
 * for the one under test.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/sound/SoundData.h"
#include "core/sound/SoundManager.h"
#include "playtest/Driver.h"
#include "playtest/DriverSteps.h"

namespace {

using Json = nlohmann::json;
using DriverSteps::Answer;
using DriverSteps::RunUntilButton;

/// Whether the effects channel plays the button sound now.
bool ClickHeard() {
    const Ref<SoundManager> sound = SoundManager::Instance();
    // Without a sound manager this reads as silence, so a test that expects a click fails instead
    // of crashing.
    return sound && sound->fxSound->IsPlaying();
}

TEST(SoundRoadTest, EveryButtonOfTheShopAndTheBackpackIsHeardAsItIsTapped) {
    playtest::Driver driver({});
    DriverSteps::ToTheLobby(driver, true);
    Answer(driver, "run 1");
    // Silence is the baseline: the first click proves something only if nothing was playing before
    // it.
    ASSERT_FALSE(ClickHeard());

    // Through the shop's tabs and items and out, and into the backpack, each tap heard before the next.
    for (const char* button :
         {"NewShopUI.shopButton", "NewShopUI.tabTrap", "NewShopUI.tabTower", "NewTowerShopButton.towerChooseButton#1",
          "NewShopUI.tabSkin", "NewSkinShopButton.skinChooseButton#1", "NewShopUI.tabGun",
          "NewWeaponShopButton.weaponChooseButton#1", "NewShopUI.closeButton", "NewBackpackUI.backpackButton",
          "NewBackpackUI.closeButton"}) {
        SCOPED_TRACE(button);
        RunUntilButton(driver, button, 3);
        Answer(driver, std::string("tap ") + button);
        // No "run" stands between the tap and this check, so the sound must start with the tap
        // itself.
        EXPECT_TRUE(ClickHeard());
        Answer(driver, "run 0.6");
        EXPECT_FALSE(ClickHeard()) << "one short click, not a loop";
    }
}

TEST(SoundRoadTest, TheOfferAndGiftPopupsAreHeardAsTheyAreTappedAway) {
    playtest::Driver driver({});
    DriverSteps::ToTheLobby(driver, true);
    Answer(driver, "run 1");
    // Here `open` is a whole command, since some popups come from a tap and others from "open". A
    // popup is listed once for each of its buttons, as one tap ends the case.
    struct Case {
        const char* open;
        const char* button;
    };
    // Each popup brought up as the game brings it up where a flow does, else opened as it is.
    const Case cases[] = {
        {"tap UiResources.earnCoinButton", "PopupEarnCoin.passButton"},
        {"tap UiResources.earnCoinButton", "PopupEarnCoin.closeButton"},
        {"open PopupHide", "PopupHide.passButton"},
        {"open PopupHide", "PopupHide.closeButton"},
        {"open PopupShowRewards", "PopupShowRewards.btnClose"},
        {"open PopupGDPR", "PopupGDPR.btnAgree"},
        {"open PopupGDPR", "PopupGDPR.btnDisagree"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.button);
        Answer(driver, test.open);
        RunUntilButton(driver, test.button, 3);
        // Lets the sound of an opening tap die away, so that what is heard next belongs to the
        // popup's button.
        Answer(driver, "run 0.6");
        Answer(driver, std::string("tap ") + test.button);
        EXPECT_TRUE(ClickHeard());
        Answer(driver, "run 0.6");
    }
}

TEST(SoundRoadTest, ThePausePopupsWaysOutAreHeard) {
    playtest::Driver driver({});
    // The save is set before the way to the lobby.
    DriverSteps::SaveAtLevel(7);
    DriverSteps::ToTheLobby(driver, false);
    DriverSteps::TapPlay(driver);
    ASSERT_EQ(DriverSteps::RunUntilState(driver, "IN_GAME", 6)["state"], "IN_GAME");
    Answer(driver, "touch down 1 640 360");
    Answer(driver, "touch up 1 640 360");
    // Resumed first, then paused again and taken home.
    for (const char* button : {"UIGameplay.btnResume", "UIGameplay.btnHome"}) {
        SCOPED_TRACE(button);
        RunUntilButton(driver, "UIGameplay.btnSetting", 20);
        Answer(driver, "tap UIGameplay.btnSetting");
        RunUntilButton(driver, button, 2);
        // The settings tap may still be sounding, and its click must not be taken for this
        // button's.
        Answer(driver, "run 0.6");
        Answer(driver, std::string("tap ") + button);
        EXPECT_TRUE(ClickHeard());
    }
}

}  // namespace
