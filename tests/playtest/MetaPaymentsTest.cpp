/*
 * Plays the shop, the backpack, the lucky wheel and the chests through the game's own buttons and
 * checks that coins, keys, stock and ownership move exactly as often as they should. Each test
 * runs a first session in an inner block, so its driver is gone at the closing brace, and then
 * starts a second driver on the same KeptSave to see what outlasted the restart. Three views of
 * the same event are held against each other: the JSON that "state" answers, the amounts Payments
 * lists for a place, and the stored keys. The steps build on one another, since each expected
 * balance comes from the one before.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <numeric>

#include "combat/characters/Player.h"
#include "combat/guns/PlayerAction.h"
#include "combat/guns/Weapon.h"
#include "core/level/LevelManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/KeyValueStore.h"
#include "playtest/MetaSteps.h"

namespace {

using namespace MetaSteps;

/// The shop's rows, in catalog order.
constexpr const char* kPopRifle = "NewWeaponShopButton.weaponChooseButton#0";      // owned from the start
constexpr const char* kBubbleWand = "NewWeaponShopButton.weaponChooseButton#3";    // 600 coins
constexpr const char* kJellyBlaster = "NewWeaponShopButton.weaponChooseButton#2";  // two videos
// The number after # above is a place in the list, while this is the id the weapon data carries;
// the two are unrelated, and the id is what the level's gun is compared with.
constexpr int kJellyBlasterId = 12;
// The same string as kPopRifle: the open tab decides which item the first row stands for, so
// tabTrap has to be tapped before this name is used.
constexpr const char* kThumbtacks = "NewWeaponShopButton.weaponChooseButton#0";  // 150 coins, on the trap tab
constexpr const char* kCandyFloss = "NewSkinShopButton.skinChooseButton#1";      // one video
// Skin ids count from one and rows from zero, so row #1 has id 2, and the matching body in the
// level is at index 1.
constexpr int kCandyFlossId = 2;

// The int64_t{0} start value sets the type of the running total; a plain 0 would add up in int. An
// empty list gives 0.
int64_t Sum(const std::vector<int64_t>& values) {
    return std::accumulate(values.begin(), values.end(), int64_t{0});
}

// The whole balance is 300 - 150 = 150: the refused gun costs nothing, the trap is the one
// purchase by coins, and the videos take none.
TEST(MetaPaymentsTest, TheShopAndBackpackPayOnceKeepItAllAcrossARestartAndTheNextLevelUsesIt) {
    // Declared before both drivers, so it outlives them; handing its Options() to each is what
    // makes the second driver a restart and not a fresh game.
    const KeptSave save;
    {
        playtest::Driver driver(save.Options());
        // Asserted, since the later sums rest on it: 300 is too little for the 600 coin gun and
        // enough for the 150 coin trap.
        ASSERT_EQ(ReachLobby(driver)["gold"], 300);
        Answer(driver, "tap NewShopUI.shopButton");
        Answer(driver, "run 1");

        // Too few coins: the coin offer comes up and nothing is paid.
        Answer(driver, std::string("tap ") + kBubbleWand);
        Answer(driver, "tap NewShopUI.buyButton");
        const Json refused = RunUntilButton(driver, "NotEnoughCoinPopup.passButton", 2);
        EXPECT_TRUE(Has(refused["buttons"], "NotEnoughCoinPopup.passButton")) << refused.dump();
        EXPECT_EQ(refused["gold"], 300);
        Answer(driver, "tap NotEnoughCoinPopup.passButton");
        Answer(driver, "run 0.5");

        // By coins: a trap adds one to its stock of three, the coins go once.
        Answer(driver, "tap NewShopUI.tabTrap");
        Answer(driver, std::string("tap ") + kThumbtacks);
        Answer(driver, "tap NewShopUI.buyButton");
        const Json trap = Answer(driver, "state");
        EXPECT_EQ(trap["gold"], 150);
        // The label carries colour markup, so the closing tag is part of the text searched for; it
        // ties the 4 to the count and not to some other number on the screen.
        EXPECT_TRUE(HasText(trap, "Count:</color> 4")) << trap.dump();

        // By videos: the count shows, and the last video makes the gun owned and worn.
        Answer(driver, "tap NewShopUI.tabGun");
        Answer(driver, std::string("tap ") + kJellyBlaster);
        EXPECT_TRUE(HasText(WatchVideo(driver, "NewShopUI.rewardBuyButton"), "1/2"));
        // The second of two videos completes the price. The gun is then owned, so the video button
        // must be gone, or the player could go on paying for it.
        const Json gun = WatchVideo(driver, "NewShopUI.rewardBuyButton");
        EXPECT_TRUE(HasText(gun, "Equipped")) << gun.dump();
        EXPECT_FALSE(Has(gun["buttons"], "NewShopUI.rewardBuyButton")) << gun.dump();
        // Owned guns are worn from the same button, one at a time.
        for (const char* row : {kPopRifle, kJellyBlaster}) {
            // The Jelly Blaster is worn when the loop starts, so the Pop Rifle offers "Equip"
            // first. Wearing it takes the Blaster off, which is why the second round finds "Equip"
            // there too. The order also leaves the Blaster worn, as the checks after the restart
            // expect.
            Answer(driver, std::string("tap ") + row);
            EXPECT_TRUE(Has(Answer(driver, "state")["texts"], "Equip")) << row;
            Answer(driver, "tap NewShopUI.buyButton");
            EXPECT_TRUE(Has(Answer(driver, "state")["texts"], "Equipped")) << row;
        }
        Answer(driver, "tap NewShopUI.tabSkin");
        Answer(driver, std::string("tap ") + kCandyFloss);
        const Json skin = WatchVideo(driver, "NewShopUI.rewardBuyButton");
        EXPECT_TRUE(HasText(skin, "Equipped")) << skin.dump();
        EXPECT_EQ(skin["gold"], 150);
        Answer(driver, "tap NewShopUI.closeButton");
        Answer(driver, "run 0.5");

        // The backpack lists the owned guns: an upgrade adds a level and 30 % of the first gun's 55 damage.
        Answer(driver, "tap NewBackpackUI.backpackButton");
        Answer(driver, "run 1");
        const Json upgraded = WatchVideo(driver, "NewBackpackUI.upgradeButton");
        // 55 * 1.3 = 71.5. The leading space keeps a longer number such as 171.5 from matching.
        EXPECT_TRUE(HasText(upgraded, " 71.5")) << upgraded.dump();
        Answer(driver, "tap NewBackpackUI.rightButton");
        const Json next = Answer(driver, "state");
        EXPECT_TRUE(HasText(next, "Jelly Blaster")) << next.dump();
        EXPECT_TRUE(HasText(next, "Equipped")) << next.dump();
        Answer(driver, "tap NewBackpackUI.closeButton");
        Answer(driver, "run 0.5");
        EXPECT_EQ(Answer(driver, "state")["faults"], 0);
    }

    playtest::Driver driver(save.Options());
    const Json lobby = ReachLobby(driver);
    EXPECT_EQ(lobby["gold"], 150) << "the purchases and nothing more are paid for after a restart";
    // The list of payments reaches back over the restart, so a single entry of 150 shows both that
    // the first session charged once and that loading the save did not charge again.
    EXPECT_EQ(Payments(driver, "spend", "shop_buy_Thumbtacks"), std::vector<int64_t>{150});
    Answer(driver, "tap NewShopUI.shopButton");
    Answer(driver, "run 1");
    Answer(driver, std::string("tap ") + kJellyBlaster);
    EXPECT_TRUE(HasText(Answer(driver, "state"), "Equipped"));
    Answer(driver, "tap NewShopUI.tabTrap");
    Answer(driver, std::string("tap ") + kThumbtacks);
    EXPECT_TRUE(HasText(Answer(driver, "state"), "Count:</color> 4"));
    Answer(driver, "tap NewShopUI.closeButton");
    Answer(driver, "run 0.5");

    const Json playing = StartLevel(driver);
    ASSERT_TRUE(Has(playing["buttons"], "UIGameplay.btnSetting")) << playing.dump();
    const Ref<LevelManager> level = LevelManager::Instance;
    // These pointers are followed below; a failed ASSERT ends the test here instead of letting a
    // null one be dereferenced.
    ASSERT_TRUE(level && level->PlayerAction && level->Baby);
    ASSERT_TRUE(level->PlayerAction->CurrentWeapon());
    EXPECT_EQ(level->PlayerAction->CurrentWeapon()->WeaponData().id, kJellyBlasterId);
    const std::vector<Ref<SceneObject>>& bodies = level->Baby->characterRenderers;
    // At least two entries are needed for index 1 to exist. With fewer, the loop would never reach
    // the worn body and would prove nothing about it.
    ASSERT_GE(bodies.size(), static_cast<size_t>(kCandyFlossId));
    for (size_t i = 0; i < bodies.size(); ++i) {
        if (!bodies[i]) continue;
        EXPECT_EQ(bodies[i]->IsActive(), i == kCandyFlossId - 1) << "body " << i;
    }
    EXPECT_EQ(Answer(driver, "state")["faults"], 0);
}

TEST(MetaPaymentsTest, TheWheelSpinsFreeEveryHalfHourAndByVideoUpToADailyAllowanceAcrossARestart) {
    const KeptSave save;
    // Kept outside the block, as it carries the expected balance from the first session to the
    // second.
    int64_t gold = 0;
    {
        playtest::Driver driver(save.Options());
        gold = ReachLobby(driver)["gold"];
        // The calendar goes with the simulated seconds from here.
        Answer(driver, "clock 0");
        Answer(driver, "tap UiMainLobby.btnLuckySpin");
        Answer(driver, "run 0.5");
        const Json first = Answer(driver, "state");
        ASSERT_TRUE(Has(first["buttons"], "LuckyWheel.btnFreeSpin")) << first.dump();
        // The five video spins of the day; the free spin made next does not draw on them.
        EXPECT_TRUE(Has(first["texts"], "5")) << first.dump();

        Answer(driver, "tap LuckyWheel.btnFreeSpin");
        // Nothing starts a second spin while the wheel turns.
        const Json turning = Answer(driver, "state");
        EXPECT_FALSE(Has(turning["buttons"], "LuckyWheel.btnFreeSpin")) << turning.dump();
        EXPECT_FALSE(Has(turning["buttons"], "LuckyWheel.btnVideoSpin")) << turning.dump();
        Answer(driver, "run 3.5");
        const Json spun = Answer(driver, "state");
        EXPECT_FALSE(Has(spun["buttons"], "LuckyWheel.btnFreeSpin")) << spun.dump();
        // After about 3.5 s of the 1800 s wait some 1796 s are left, which is 29 minutes and 56
        // seconds. Giving just the first digit of the seconds lets a few frames more or less pass.
        EXPECT_TRUE(HasText(spun, "29M 5")) << spun.dump();
        EXPECT_EQ(Payments(driver, "earn", "lucky_wheel").size(), 1u);
        // The prize is whatever the wheel stopped on, so the expected balance is built from the
        // recorded payment and not from a fixed number.
        gold += Sum(Payments(driver, "earn", "lucky_wheel"));
        EXPECT_EQ(spun["gold"], gold);

        Answer(driver, "tap LuckyWheel.btnVideoSpin");
        Answer(driver, "run 0.5");
        EXPECT_EQ(Answer(driver, "state")["ad"], "rewarded");
        Answer(driver, "run 3.5");
        Answer(driver, "tap Ad.close");
        // The wheel turns after the video is closed, so these seconds must pass before the prize
        // and the new allowance are read.
        Answer(driver, "run 4");
        const Json video = Answer(driver, "state");
        const std::vector<int64_t> paid = Payments(driver, "earn", "lucky_wheel");
        // The list holds the free spin's payment as well, oldest first. Just paid[1] is new, and
        // adding the whole list would count the first prize twice.
        ASSERT_EQ(paid.size(), 2u);
        gold += paid[1];
        EXPECT_EQ(video["gold"], gold);
        EXPECT_TRUE(Has(video["texts"], "4")) << video.dump();
        Answer(driver, "tap LuckyWheel.btnClose");
        Answer(driver, "run 0.5");
    }

    playtest::Driver driver(save.Options());
    EXPECT_EQ(ReachLobby(driver)["gold"], gold);
    Answer(driver, "tap UiMainLobby.btnLuckySpin");
    Answer(driver, "run 0.5");
    const Json kept = Answer(driver, "state");
    EXPECT_FALSE(Has(kept["buttons"], "LuckyWheel.btnFreeSpin")) << "the wait outlasts a restart: " << kept.dump();
    EXPECT_TRUE(Has(kept["buttons"], "LuckyWheel.btnVideoSpin")) << kept.dump();
    EXPECT_TRUE(Has(kept["texts"], "4")) << kept.dump();
    Answer(driver, "tap LuckyWheel.btnClose");

    // Half an hour on the free spin is back; a day on the allowance is full again.
    Answer(driver, "clock 1800");
    Answer(driver, "tap UiMainLobby.btnLuckySpin");
    Answer(driver, "run 1.5");
    EXPECT_TRUE(Has(Answer(driver, "state")["buttons"], "LuckyWheel.btnFreeSpin"));
    Answer(driver, "tap LuckyWheel.btnClose");
    Answer(driver, "clock 86400");
    Answer(driver, "tap UiMainLobby.btnLuckySpin");
    Answer(driver, "run 0.5");
    const Json day = Answer(driver, "state");
    EXPECT_TRUE(Has(day["texts"], "5")) << day.dump();
    // The old 4 must be gone as well, so that a 5 standing elsewhere on the screen cannot pass for
    // a full allowance.
    EXPECT_FALSE(Has(day["texts"], "4")) << day.dump();
    EXPECT_EQ(day["faults"], 0);
}

TEST(MetaPaymentsTest, ChestsFromASaveWithThreeKeysPayCoinsThenTheLadderPrizeAfterAVideo) {
    const KeptSave save;
    int64_t gold = 0;
    {
        playtest::Driver driver(save.Options());
        // Written once the driver exists, as Current() has to be this game's store, and before
        // ReachLobby, so that the keys are there when the lobby opens the chest popup.
        KeyValueStore::Current().SetInt("KEY", 3);
        const Json opened = ReachLobby(driver, "PopupChestKey.btnClose");
        ASSERT_TRUE(Has(opened["buttons"], "PopupChestKey.btnClose")) << opened.dump();
        ASSERT_EQ(opened["keys"], 3);
        gold = opened["gold"];
        // The ladder is compared with its own start below, so the test does not depend on where it
        // begins; a save without the key counts as 0.
        const int ladder = KeyValueStore::Current().GetInt("CurrentRewardEndGame", 0);

        // A key a chest, coins in each while no video has been watched.
        for (int i = 0; i < 3; ++i) Answer(driver, "tap ItemChest.btnChest#0");
        const Json spent = Answer(driver, "state");
        EXPECT_EQ(spent["keys"], 0);
        const std::vector<int64_t> coins = Payments(driver, "earn", "video_reward_chest_key");
        ASSERT_EQ(coins.size(), 3u);
        // The upper end is open: 249 passes and 250 does not.
        for (const int64_t amount : coins) EXPECT_TRUE(amount >= 100 && amount < 250) << amount;
        EXPECT_EQ(spent["gold"], gold + Sum(coins));
        ASSERT_TRUE(Has(spent["buttons"], "PopupChestKey.btnVideo")) << spent.dump();
        Answer(driver, "tap ItemChest.btnChest#0");
        const Json refused = Answer(driver, "state");
        EXPECT_TRUE(HasText(refused, "Not Enough Key")) << refused.dump();
        EXPECT_EQ(Payments(driver, "earn", "video_reward_chest_key").size(), 3u) << "a chest without a key pays none";
        // The dialog lies over the popup, so it is closed before the video button is used.
        Answer(driver, "tap PopupDialogCanvas.btnClose");

        // Three more keys: the next chest holds the prize and moves the ladder on, the one after pays coins.
        EXPECT_EQ(WatchVideo(driver, "PopupChestKey.btnVideo")["keys"], 3);
        Answer(driver, "tap ItemChest.btnChest#0");
        // Still three payments although a chest was opened: this one held the prize in place of
        // coins, and the ladder's step on the next line is its trace.
        EXPECT_EQ(Payments(driver, "earn", "video_reward_chest_key").size(), 3u);
        EXPECT_EQ(KeyValueStore::Current().GetInt("CurrentRewardEndGame", 0), ladder + 1);
        Answer(driver, "tap ItemChest.btnChest#0");
        const Json after = Answer(driver, "state");
        EXPECT_EQ(after["keys"], 1);
        // gold still has the opening balance here, so the full list is added once: three payments
        // from the first keys and one from the second chest after the video.
        gold += Sum(Payments(driver, "earn", "video_reward_chest_key"));
        EXPECT_EQ(after["gold"], gold);

        // Closing gives up the key that is left, and the lobby is back.
        Answer(driver, "tap PopupChestKey.btnClose");
        const Json back = RunUntilButton(driver, "UiMainLobby.btnTapToPlay", 3);
        EXPECT_EQ(back["keys"], 0);
        EXPECT_TRUE(Has(back["buttons"], "UiMainLobby.btnTapToPlay")) << back.dump();
        EXPECT_EQ(back["faults"], 0);
    }
    // With no keys left in the save the chest popup must not come up again, and the lobby is
    // reached by its usual button.
    playtest::Driver driver(save.Options());
    const Json lobby = ReachLobby(driver);
    EXPECT_EQ(lobby["gold"], gold);
    EXPECT_EQ(lobby["keys"], 0);
    EXPECT_FALSE(Has(lobby["buttons"], "PopupChestKey.btnClose")) << lobby.dump();
}

}  // namespace
