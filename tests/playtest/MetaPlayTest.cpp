/*
 * Plays whole levels from prepared saves and checks what surrounds the play: offers after a win,
 * power-ups, ad breaks, lost connections, sound settings and the HUD at several screen sizes. A
 * test makes its driver, writes the save into that driver's store, reaches the lobby and starts
 * the level, in that order, because the game reads the save on the way to the lobby. Most input
 * goes through button taps, but some tests reach into the live LevelManager to bring on an event
 * that would take long to wait for. Several things can stop the game's time at once, and much of
 * the checking is that one of them ending does not release another's hold.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <numeric>

#include "combat/characters/Player.h"
#include "combat/guns/PlayerAction.h"
#include "combat/guns/Weapon.h"
#include "core/GameLayers.h"
#include "core/level/LevelManager.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/characters/Character.h"
#include "gameplay/characters/Collector.h"
#include "platform/ads/AdScreen.h"
#include "playtest/MetaSteps.h"
#include "screens/bubbles/FloatingElement.h"
#include "screens/bubbles/FloatingSpawner.h"

namespace {

using namespace MetaSteps;

/// A save that has won the first level: the second plays in the cottage, with the breaks on.
void SecondLevelSave() {
    // Needs a driver to exist already and ReachLobby still to come; written later, the lobby would
    // have been built for level 1.
    KeyValueStore::Current().SetString("DataLevel", R"({"level":2,"isKeyCollected":false,"displayLevel":2})");
}

/// A save past the first three wins, with one of each power-up.
void PowerUpSave() {
    SecondLevelSave();
    KeyValueStore& store = KeyValueStore::Current();
    store.SetInt("reward_skill", 3);
    // One of each means that a single tap empties the stock, which the power-up test relies on to
    // see the button turn to its video offer.
    for (const char* key : {"sprint_count", "eye_count", "invisible_count"}) store.SetInt(key, 1);
}

/// Brings the level's ad timer to the alert, as if the player had played on that long.
void SkipToTheBreakAlert() {
    // Follows Instance without a check, so a level must be running when this is called.
    LevelManager& level = *LevelManager::Instance;
    // Stops 0.1 s short of the alert, so the game's own update crosses the threshold and raises
    // the countdown. With a break due at 100 s and an alert 5 s ahead, for example, the timer
    // would be set to 94.9.
    level.timerShowAds = level.timeToShowAd - LevelManager::kAlertAheadSeconds - 0.1f;
}

// The decline button appears once the reel has stopped, so the state returned here already
// includes the reel's payment.
Json WaitForTheBreak(playtest::Driver& driver) {
    SkipToTheBreakAlert();
    Answer(driver, "run 0.5");
    EXPECT_TRUE(HasText(Answer(driver, "state"), "Breaktime in")) << "the countdown comes first";
    return RunUntilButton(driver, "AdsPopupIngame.btnNo", 10);
}

// One driver plays all five levels in a row, because the offers depend on how many wins came
// before.
TEST(MetaPlayTest, TheFirstFiveWinsOfferTheSkinsThePowerUpsAndTheRatingInTurn) {
    playtest::Driver driver({});
    ReachLobby(driver);
    // What follows one win: whether the skin on offer can be claimed by a video, the text of the
    // power-up notice or null for none, and whether the rating popup comes ahead of the win
    // screen.
    struct Win {
        bool skinFull;
        const char* notice;
        bool rate;
    };
    // The third level is the playground's speed run, with a win screen of its own and no offers.
    const Win wins[] = {{false, "Sprint", false},
                        {true, "Eye", false},
                        {false, nullptr, false},
                        {false, "Invisible", true},
                        {true, nullptr, false}};
    const int64_t start = Answer(driver, "state")["gold"];
    for (int n = 1; n <= 5; ++n) {
        SCOPED_TRACE(fmt::format("win {}", n));
        const Win& win = wins[n - 1];
        ASSERT_TRUE(Has(StartLevel(driver)["buttons"], "UIGameplay.btnSetting"));
        Answer(driver, "key K");
        const bool speedRun = n == 3;
        const std::string collect = speedRun ? "UIVictorySpeedRun.btnNoThanks" : "UiWin.btnCollectGold";
        // The rating popup lies over the win screen, so on that win its button is awaited first
        // and the collect button after it has been closed.
        Json ended = RunUntilButton(driver, win.rate ? "PopupRateGame.btnNoThanks" : collect, 10);
        if (win.rate) {
            ASSERT_TRUE(Has(ended["buttons"], "PopupRateGame.btnNoThanks")) << ended.dump();
            Answer(driver, "tap PopupRateGame.btnNoThanks");
            ended = RunUntilButton(driver, collect, 3);
        }
        ASSERT_TRUE(Has(ended["buttons"], collect)) << ended.dump();
        Answer(driver, "tap " + collect);
        if (!speedRun) {
            const Json offer = RunUntilButton(driver, "SkinRewardUI.skipButton", 3);
            ASSERT_TRUE(Has(offer["buttons"], "SkinRewardUI.skipButton")) << offer.dump();
            // Compared for equality, so the claim button must be missing on a half-filled skin as
            // well as present on a full one.
            EXPECT_EQ(Has(offer["buttons"], "SkinRewardUI.rewardButton"), win.skinFull) << offer.dump();
            if (n == 2) {
                // The second win fills the first skin on offer: a video makes it the one worn, and only it.
                WatchVideo(driver, "SkinRewardUI.rewardButton");
                const KeyValueStore& store = KeyValueStore::Current();
                // The saved text is searched as it stands, so this also depends on isOwned being
                // written right before isUsing.
                EXPECT_NE(store.GetString("skin_data_save_2", "").find(R"("isOwned":true,"isUsing":true)"),
                          std::string::npos);
                EXPECT_NE(store.GetString("skin_data_save_1", "").find(R"("isUsing":false)"), std::string::npos);
            } else {
                Answer(driver, "tap SkinRewardUI.skipButton");
            }
            Answer(driver, "run 1");
            if (win.notice) {
                EXPECT_TRUE(HasText(Answer(driver, "state"), win.notice));
            }
        }
        // Polls in half seconds, up to 60 times or 30 s, as the way back to the lobby varies with
        // the notice and with an ad that may or may not come.
        Json state = Answer(driver, "state");
        for (int i = 0; i < 60 && !Has(state["buttons"], "UiMainLobby.btnTapToPlay"); ++i) {
            // The notice goes at a touch; an interstitial may follow from the second level on.
            if (Has(state["buttons"], "Ad.close")) Answer(driver, "tap Ad.close");
            Answer(driver, "run 0.5");
            state = Answer(driver, "state");
        }
        EXPECT_EQ(state["state"], "LOBBY") << state.dump();
        EXPECT_EQ(state["displayLevel"], n + 1);
    }
    // Four and not five: the third win pays under speed_run_gold, and the two lists together must
    // explain the whole change in gold.
    const std::vector<int64_t> paid = Payments(driver, "earn", "end_game");
    EXPECT_EQ(paid.size(), 4u) << "each won level pays once";
    const std::vector<int64_t> speedRun = Payments(driver, "earn", "speed_run_gold");
    EXPECT_EQ(speedRun.size(), 1u);
    EXPECT_EQ(Answer(driver, "state")["gold"], start + std::accumulate(paid.begin(), paid.end(), int64_t{0}) +
                                                   std::accumulate(speedRun.begin(), speedRun.end(), int64_t{0}));
    // Wins 1 and 2 fill skin 2, which is claimed. The speed run adds nothing, so wins 4 and 5 fill
    // skin 3, which is passed up, and the offer moves on to 4.
    EXPECT_EQ(KeyValueStore::Current().GetInt("id_skin_to_unlock", 0), 4) << "skin 3 skipped when full";
    EXPECT_EQ(Answer(driver, "state")["faults"], 0);
}

// Uses up one of each power-up in the same level, so the effects are checked while earlier ones
// may still be running.
TEST(MetaPlayTest, EachPowerUpActsOnTheLevelAndInvisibilityOutlastsAPauseByItsLength) {
    playtest::Driver driver({});
    PowerUpSave();
    ReachLobby(driver);
    const Json playing = StartLevel(driver);
    for (const char* button : {"UIGameplay.eyeButton", "UIGameplay.invisibleButton", "UIGameplay.runButton"}) {
        ASSERT_TRUE(Has(playing["buttons"], button)) << playing.dump();
    }
    EXPECT_TRUE(Has(playing["texts"], "x1")) << playing.dump();
    const Ref<LevelManager> level = LevelManager::Instance;
    ASSERT_TRUE(level && level->player);
    // A plain reference, good while this level stays loaded; the test does not leave the level.
    Character& player = *level->player;

    // Eye: every other living character is drawn through walls, by side.
    Answer(driver, "tap UIGameplay.eyeButton");
    int marked = 0;
    for (const Ref<Character>& other : level->characters) {
        // The player is not marked, and the dead or those without a body mesh have nothing to draw
        // through a wall.
        if (!other || other == level->player || !other->IsAlive() || !other->BodyMesh()) continue;
        const int layer = other->BodyMesh()->Object().Layer();
        EXPECT_TRUE(layer == Layers::kAlly || layer == Layers::kEnemy) << layer;
        ++marked;
    }
    // Without this, a level with nobody else in it would pass the loop without one check.
    EXPECT_GT(marked, 0);

    // Run: a lasting bonus on the player's speed.
    const float walking = player.Speed();
    Answer(driver, "tap UIGameplay.runButton");
    Answer(driver, "run 0.5");
    EXPECT_GT(player.Speed(), walking);

    // Invisible: 30 s of play, which a pause stretches.
    Answer(driver, "tap UIGameplay.invisibleButton");
    EXPECT_EQ(player.Collector().CountProcessor(CollectibleType::Invisible), 1);
    Answer(driver, "run 10");
    // While both effects last their buttons are hidden, so a second one cannot be spent on top.
    const Json spent = Answer(driver, "state");
    EXPECT_FALSE(Has(spent["buttons"], "UIGameplay.invisibleButton")) << spent.dump();
    EXPECT_FALSE(Has(spent["buttons"], "UIGameplay.runButton")) << spent.dump();
    Answer(driver, "tap UIGameplay.btnSetting");
    Answer(driver, "run 10");
    Answer(driver, "tap UIGameplay.btnResume");
    Answer(driver, "run 15");
    // 10 s played, 10 s paused and 15 s played make 35 s on the clock but 25 s of play, so the
    // effect still holds. Six more bring play to 31 s and end it.
    EXPECT_EQ(player.Collector().CountProcessor(CollectibleType::Invisible), 1) << "the pause does not count";
    Answer(driver, "run 6");
    EXPECT_EQ(player.Collector().CountProcessor(CollectibleType::Invisible), 0);
    // The stock is spent: the button offers a video for the next one.
    const Json back = Answer(driver, "state");
    ASSERT_TRUE(Has(back["buttons"], "UIGameplay.invisibleButton")) << back.dump();
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(KeyValueStore::Current().GetInt("invisible_count", -1), 0);
    WatchVideo(driver, "UIGameplay.invisibleButton");
    EXPECT_EQ(player.Collector().CountProcessor(CollectibleType::Invisible), 1);
    // The video starts the effect at once and does not pass through the stock, which stays at 0.
    EXPECT_EQ(KeyValueStore::Current().GetInt("invisible_count", -1), 0);
    EXPECT_EQ(Answer(driver, "state")["faults"], 0);
}

TEST(MetaPlayTest, ABreakPaysTheReelOnceTheVideoTriplesItAndTheNextBreakOffersItAgain) {
    playtest::Driver driver({});
    SecondLevelSave();
    ReachLobby(driver);
    ASSERT_TRUE(Has(StartLevel(driver)["buttons"], "UIGameplay.btnSetting"));
    // Taken before the break, so that each later balance can be written as this plus a multiple of
    // the reel.
    const int64_t before = Answer(driver, "state")["gold"];

    SkipToTheBreakAlert();
    Answer(driver, "run 0.5");
    ASSERT_TRUE(HasText(Answer(driver, "state"), "Breaktime in"));
    // The popup opens over the game, and neither button acts while the reel still turns.
    for (int i = 0; i < 100 && !HasText(Answer(driver, "state"), "BREAK TIME!"); ++i) Answer(driver, "run 0.1");
    // The wait above goes in steps of 0.1 s so as to catch the popup while the reel turns; a
    // longer step could run past that moment and find the buttons already there.
    const Json opened = Answer(driver, "state");
    EXPECT_EQ(opened["timeScale"], 0.0);
    EXPECT_FALSE(Has(opened["buttons"], "AdsPopupIngame.btnReward")) << opened.dump();
    EXPECT_FALSE(Has(opened["buttons"], "AdsPopupIngame.btnNo")) << opened.dump();
    const Json stopped = RunUntilButton(driver, "AdsPopupIngame.btnReward", 4);
    // The reel's coins are paid by the time the buttons show, before the player chooses anything.
    // Declining therefore costs nothing already won.
    const std::vector<int64_t> reel = Payments(driver, "earn", "in_game_gold");
    ASSERT_EQ(reel.size(), 1u);
    EXPECT_EQ(stopped["gold"], before + reel[0]);
    EXPECT_TRUE(Has(stopped["texts"], std::to_string(reel[0] * 3))) << stopped.dump();

    const Json tripled = WatchVideo(driver, "AdsPopupIngame.btnReward");
    // The video adds three times the reel on top of the first payment. A reel of 50 would offer
    // 150 and leave the player 200 up, hence the 4.
    EXPECT_EQ(tripled["gold"], before + reel[0] * 4);
    EXPECT_FALSE(Has(tripled["buttons"], "AdsPopupIngame.btnReward")) << tripled.dump();
    Answer(driver, "tap AdsPopupIngame.btnNo");
    Answer(driver, "run 0.5");
    const Json resumed = Answer(driver, "state");
    EXPECT_EQ(resumed["ad"], nullptr) << "the video took the interstitial's place";
    EXPECT_EQ(resumed["timeScale"], 1.0);

    // After the video's respite from interstitials, the next break: the x3 is back; an outage during it leaves it
    // paused; declining shows the interstitial. The respite counts game seconds, which stand still while a break or an
    // outage holds the game.
    // The baby stands still till the next break: no thief may end the level before it, which would be a matter of
    // where the thieves' rounds happen to take them.
    ASSERT_TRUE(LevelManager::Instance && LevelManager::Instance->player);
    LevelManager::Instance->player->SetCanDie(false);
    Answer(driver, "run 30");
    const Json again = WaitForTheBreak(driver);
    EXPECT_TRUE(Has(again["buttons"], "AdsPopupIngame.btnReward")) << again.dump();
    // One entry from each break's reel.
    EXPECT_EQ(Payments(driver, "earn", "in_game_gold").size(), 2u);
    Answer(driver, "network off");
    Answer(driver, "run 11");
    EXPECT_TRUE(HasText(Answer(driver, "state"), "NO INTERNET"));
    Answer(driver, "network on");
    // The cover goes once the connection is back, but the break popup underneath still has its own
    // hold, so time must not start again here.
    Answer(driver, "run 11");
    const Json returned = Answer(driver, "state");
    EXPECT_FALSE(HasText(returned, "NO INTERNET")) << returned.dump();
    EXPECT_EQ(returned["timeScale"], 0.0) << "the break still holds the game";
    Answer(driver, "tap AdsPopupIngame.btnNo");
    const Json inter = RunUntilButton(driver, "Ad.close", 8);
    EXPECT_EQ(inter["ad"], "interstitial") << inter.dump();
    Answer(driver, "tap Ad.close");
    Answer(driver, "run 1");
    EXPECT_EQ(Answer(driver, "state")["timeScale"], 1.0);
    // Neither the refusal nor the interstitial pays anything, so the count has not moved since the
    // second reel.
    EXPECT_EQ(Payments(driver, "earn", "in_game_gold").size(), 2u);

    EXPECT_EQ(Answer(driver, "state")["faults"], 0);
}

// Two holds on time overlap here, the pause menu's and the break's. Closing the break must give up
// its own and leave the player's.
TEST(MetaPlayTest, ABreakThatOpensOverThePauseMenuLeavesTheGamePausedWhenItCloses) {
    playtest::Driver driver({});
    SecondLevelSave();
    ReachLobby(driver);
    ASSERT_TRUE(Has(StartLevel(driver)["buttons"], "UIGameplay.btnSetting"));
    // The clock is already flying when the player pauses: its flight runs on in real time and opens the break.
    SkipToTheBreakAlert();
    // Long enough to end the countdown and short enough that the popup has not opened yet; the
    // pause has to fall in that gap.
    Answer(driver, "run 5.7");
    ASSERT_FALSE(HasText(Answer(driver, "state"), "Breaktime in")) << "the countdown is over";
    Answer(driver, "tap UIGameplay.btnSetting");
    const Json over = RunUntilButton(driver, "AdsPopupIngame.btnNo", 6);
    ASSERT_TRUE(Has(over["buttons"], "AdsPopupIngame.btnNo")) << over.dump();
    Answer(driver, "tap AdsPopupIngame.btnNo");
    Answer(driver, "run 1");
    // An interstitial may follow the refusal. If it does, it covers the pause menu and must be
    // closed before btnResume can be found.
    if (Has(Answer(driver, "state")["buttons"], "Ad.close")) Answer(driver, "tap Ad.close");
    const Json paused = RunUntilButton(driver, "UIGameplay.btnResume", 3);
    EXPECT_TRUE(Has(paused["buttons"], "UIGameplay.btnResume")) << paused.dump();
    EXPECT_EQ(paused["timeScale"], 0.0);
    Answer(driver, "tap UIGameplay.btnResume");
    EXPECT_EQ(Answer(driver, "state")["timeScale"], 1.0);
    EXPECT_EQ(Answer(driver, "state")["faults"], 0);
}

TEST(MetaPlayTest, AnOutageStopsPlayUntilTheConnectionIsBackAndLeavesAPausedGamePaused) {
    playtest::Driver driver({});
    SecondLevelSave();
    ReachLobby(driver);
    ASSERT_TRUE(Has(StartLevel(driver)["buttons"], "UIGameplay.btnSetting"));
    Answer(driver, "network off");
    // The cover comes after about ten seconds without a connection, so the run goes just beyond
    // that.
    Answer(driver, "run 10.5");
    const Json cut = Answer(driver, "state");
    EXPECT_EQ(cut["timeScale"], 0.0);
    EXPECT_TRUE(HasText(cut, "NO INTERNET")) << cut.dump();
    EXPECT_FALSE(Has(cut["buttons"], "UIGameplay.btnSetting")) << "the cover takes the touches: " << cut.dump();
    Answer(driver, "network on");
    // Play resumes within about a second of the connection's return, far sooner than the outage
    // was noticed.
    Answer(driver, "run 1.1");
    EXPECT_EQ(Answer(driver, "state")["timeScale"], 1.0);

    // Now the pause comes before the outage. The game must remember that it was already stopped,
    // or the returning connection would start it behind the open menu.
    Answer(driver, "tap UIGameplay.btnSetting");
    Answer(driver, "network off");
    Answer(driver, "run 11");
    Answer(driver, "network on");
    Answer(driver, "run 11");
    const Json paused = Answer(driver, "state");
    EXPECT_EQ(paused["timeScale"], 0.0);
    ASSERT_TRUE(Has(paused["buttons"], "UIGameplay.btnResume")) << paused.dump();
    Answer(driver, "tap UIGameplay.btnResume");
    EXPECT_EQ(Answer(driver, "state")["timeScale"], 1.0);
    EXPECT_EQ(Answer(driver, "state")["faults"], 0);
}

TEST(MetaPlayTest, EachSettingIsHeardAndKeptAcrossARestart) {
    const KeptSave save;
    const std::filesystem::path wav = save.Options().dataDir / "heard.wav";
    // Recording runs the game for the given time, so a sound set off by the tap just before falls
    // inside it. The result is the loudness of what was played.
    const auto heard = [&wav](playtest::Driver& driver, const char* seconds) {
        Answer(driver, fmt::format("record {} {}", wav.string(), seconds));
        return Loudness(wav);
    };
    // The two limits lie a factor of 50 apart, and a loudness between them fails either check, so
    // faint leftovers count neither as silence nor as sound.
    constexpr double kSilent = 1e-4;
    constexpr double kAudible = 0.005;
    {
        playtest::Driver driver(save.Options());
        ReachLobby(driver);
        EXPECT_GT(heard(driver, "1"), kAudible) << "the lobby's tune";
        Answer(driver, "tap UiMainLobby.btnSetting");
        Answer(driver, "tap UISetting.btnMusic");
        // Gives the tune time to die away, so that its tail is not in the recording.
        Answer(driver, "run 1");
        EXPECT_LT(heard(driver, "1"), kSilent) << "music off";
        Answer(driver, "tap UISetting.btnSound");
        Answer(driver, "run 1");
        // Tapped for the click it would make. The music is already off, so anything heard in the
        // next half second would be the button. The second tap below puts vibration back as it
        // was.
        Answer(driver, "tap UISetting.btnVibration");
        EXPECT_LT(heard(driver, "0.5"), kSilent) << "a button with the sound off";
        Answer(driver, "tap UISetting.btnVibration");
        Answer(driver, "tap UISetting.btnClose");
        Answer(driver, "run 0.5");
    }
    playtest::Driver driver(save.Options());
    ReachLobby(driver);
    EXPECT_LT(heard(driver, "1"), kSilent) << "both stay off after a restart";
    Answer(driver, "tap UiMainLobby.btnSetting");
    // Each tap flips the setting, so this turns the sound back on. The music stays off until after
    // the next recording, which leaves the click as the one thing to hear.
    Answer(driver, "tap UISetting.btnSound");
    Answer(driver, "run 1");
    Answer(driver, "tap UISetting.btnVibration");
    EXPECT_GT(heard(driver, "0.5"), kAudible) << "a button with the sound on";
    Answer(driver, "tap UISetting.btnMusic");
    Answer(driver, "run 1");
    EXPECT_GT(heard(driver, "1"), kAudible) << "music on";
    EXPECT_EQ(Answer(driver, "state")["faults"], 0);
}

// A new driver is made for each size, since the screen size is fixed by its options.
TEST(MetaPlayTest, TheHudCanBeReachedAndTheGunBubbleStaysOnScreenClearOfTheBannerAtEverySize) {
    for (const Vec2Int& size : {Vec2Int{1280, 720}, Vec2Int{2400, 1080}, Vec2Int{1024, 768}}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        playtest::Options options;
        options.size = size;
        playtest::Driver driver(options);
        PowerUpSave();
        ReachLobby(driver);
        // Every button of the HUD can be reached at this size.
        const Json playing = StartLevel(driver);
        for (const char* button :
             {"UIGameplay.btnSetting", "UIGameplay.eyeButton", "UIGameplay.invisibleButton", "UIGameplay.runButton"}) {
            EXPECT_TRUE(Has(playing["buttons"], button)) << button;
        }
        const Ref<LevelManager> level = LevelManager::Instance;
        ASSERT_TRUE(level && level->PlayerAction);
        // As when a warning has lasted long enough: the carrier offers the gatling.
        const int offered = level->PlayerAction->GatlingGunId;
        level->PlayerAction->OnShowBubble(offered);
        const std::vector<Ref<Vorlen::Mothwick::FloatingSpawner>> spawners =
            Scenes::FindAll<Vorlen::Mothwick::FloatingSpawner>();
        // Asserted, because the loop below reads spawners[0] and would otherwise miss a bubble
        // from a second spawner.
        ASSERT_EQ(spawners.size(), 1u);
        const Vec2 screen = Canvas::Size();
        // The banner takes the middle 40 % of the width along the y = 0 edge: on a canvas 1000
        // wide it spans 300 to 700. Canvas units are used since the bubble's box is in them too.
        const Rect banner{screen.x * 0.3f, 0, screen.x * 0.4f, AdScreen::kBannerHeight};
        int seen = 0;
        // Goes on for at most 120 * 0.2 = 24 s, and ends early once the bubble has been seen whole
        // and has then gone, so its full path is checked.
        for (int i = 0; i < 120 && (seen == 0 || !spawners[0]->floatingElements.empty()); ++i) {
            Answer(driver, "run 0.2");
            if (spawners[0]->floatingElements.empty()) continue;
            const Rect box = spawners[0]->floatingElements[0]->Get<RectTransform>()->CanvasRect();
            // Entering from the left and leaving on the right, it is wholly on screen in between.
            if (box.x < 0 || box.x + box.width > screen.x) continue;
            ++seen;
            EXPECT_GE(box.y, 0) << i;
            EXPECT_LE(box.y + box.height, screen.y) << i;
            // The boxes overlap when they share width and height; touching edges do not count. The
            // banner starts at y = 0, so comparing the bubble's lower edge with the banner's top
            // is enough.
            const bool overBanner =
                box.x < banner.x + banner.width && box.x + box.width > banner.x && box.y < banner.y + banner.height;
            EXPECT_FALSE(overBanner) << i << ": " << box.x << ", " << box.y;
            // The bubble is caught at the first size alone; at the others it drifts on, so that
            // its whole way across is measured. Catching it ends the loop, as there is no path
            // left to follow.
            if (size.x != 1280) continue;
            // Caught: the video pays the gun into the baby's hands.
            WatchVideo(driver, "HealthAdButton.button");
            ASSERT_TRUE(level->PlayerAction->CurrentWeapon());
            EXPECT_EQ(level->PlayerAction->CurrentWeapon()->WeaponData().id, offered);
            break;
        }
        // The box checks run only on a bubble that is wholly on screen, so a bubble that never
        // came would pass them all without this.
        EXPECT_GT(seen, 0);
        EXPECT_EQ(Answer(driver, "state")["faults"], 0);
    }
}

}  // namespace
