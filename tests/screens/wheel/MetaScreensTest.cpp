/*
 * Builds the meta screens by hand from bare scene objects, drives them through their own handlers
 * and reads the outcome back from the progress store, the labels and the time scale.
 * MetaScreensTest holds the wheel table and the prize ladder and hands their addresses to the
 * PlayerDataManager, so a test can change a table and the screen follows. BreakTest adds a game
 * manager for the ad break, and NoInternetTest swaps in a network it can cut. A test wires a
 * screen, shows it, moves time on with Step, Run or Calendar::Set, then checks.
 */
#include <cmath>
#include <memory>
#include <string>

#include "content/metascreens/MetaScreenRecipes.h"
#include "core/flow/GameFSM.h"
#include "core/flow/GameManager.h"
#include "core/flow/UiController.h"
#include "core/progress/PlayerDataManager.h"
#include "core/progress/PowerUpData.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/time/Calendar.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSystem.h"
#include "platform/reachability/ReachabilityService.h"
#include "screens/breaks/AdsPopupIngame.h"
#include "screens/breaks/RewardWheel.h"
#include "screens/breaks/RewardWheelItem.h"
#include "screens/popups/PopupNoInternet.h"
#include "screens/popups/PopupRateGame.h"
#include "screens/popups/UISetting.h"
#include "screens/powerups/PowerUpButtons.h"
#include "screens/rewards/ItemChest.h"
#include "screens/rewards/PopupChestKey.h"
#include "screens/rewards/PopupRewardEndGame.h"
#include "screens/wheel/DataLuckyWheel.h"
#include "screens/wheel/LuckyWheel.h"
#include "services/connectivity/InternetChecker.h"
#include "support/EngineTest.h"

namespace {

/// A device whose network the test pulls and plugs back.
class SwitchedNetwork final : public ReachabilityService {
public:
    explicit SwitchedNetwork(bool* online) : online_(online) {}
    Reachability InternetReachability() override {
        return *online_ ? Reachability::ReachableViaLocalAreaNetwork : Reachability::NotReachable;
    }

private:
    // Points at a local of the test body, so a change of that flag is seen at the next poll. The
    // service must be gone from use before the flag goes out of scope for good.
    bool* online_;
};

/// A progress store, with a wheel of eight gold slots of 10 to 80 coins and a ladder of two items.
class MetaScreensTest : public EngineTest {
protected:
    MetaScreensTest() {
        // The amounts differ from slot to slot, so the gold paid tells which slot was paid: slot 0
        // gives 10 and slot 7 gives 80.
        for (int i = 0; i < LuckyWheel::NUMBER_PIECE_OF_WHEEL; ++i) {
            Quenda::DataRewardLuckyWheel slot;
            slot.Amount = (i + 1) * 10;
            wheelTable.ListDataRewrds.push_back(slot);
        }
        wheelTable.NumberSpinDaily = 2;
        // The chest tests play for the first entry, the hat with id 3, which turns into 500 coins
        // when it is owned already.
        ladder.Datas = {{Quenda::TypeEquipment::Hat, 3, 3, 500}, {Quenda::TypeEquipment::Skin, 2, 3, 700}};
        data = &SceneObject::Create("PlayerDataManager").Add<PlayerDataManager>();
        // The manager gets the fixture's own tables, not copies made here, and gets them before
        // the first Step.
        data->DataLuckyWheel = &wheelTable;
        data->DataRewardEndGame = &ladder;
        Step();
    }

    // Runs after every test, with or without a network of its own. A SwitchedNetwork left in use
    // would go on reading a flag that ended with the test body.
    ~MetaScreensTest() override { ReachabilityService::Use(nullptr); }

    LuckyWheel& MakeWheel() {
        SceneObject& root = SceneObject::Create("LuckyWheel");
        // The root is inactive before the component is added, so the fields below are filled while
        // the wheel is asleep. It is returned that way, and the caller opens it with Show.
        root.SetActive(false);
        LuckyWheel& wheel = root.Add<LuckyWheel>();
        wheel.wheel = &root.AddChild("wheel");
        wheel.btnFreeSpin = root.AddChild("free").Add<Button>();
        wheel.btnVideoSpin = root.AddChild("video").Add<Button>();
        wheel.objClockFreeSpin = &root.AddChild("clock");
        wheel.txtClockFreeSpin = wheel.objClockFreeSpin->Add<Label>();
        wheel.txtNumberDaily = root.AddChild("daily").Add<Label>();
        return wheel;
    }

    // Unlike the wheel, this popup is wired on an active root and stepped once before it is
    // returned. Callers still have to call Show and then Init with the prize to play for. The
    // order of listChest is the order of creation, which the tests use to pick chests by index.
    Quenda::UI::PopupChestKey& MakeChests(int chests) {
        SceneObject& root = SceneObject::Create("PopupChestKey");
        auto& popup = root.Add<Quenda::UI::PopupChestKey>();
        for (int i = 0; i < 3; ++i) popup.listObjKeys.push_back(&root.AddChild("key"));
        popup.btnVideo = root.AddChild("video").Add<Button>();
        popup.btnDone = root.AddChild("done").Add<Button>();
        popup.btnClose = root.AddChild("close").Add<Button>();
        for (int i = 0; i < chests; ++i) {
            SceneObject& object = root.AddChild("chest");
            auto& chest = object.Add<Quenda::UI::ItemChest>();
            chest.btnChest = object.AddChild("closed").Add<Button>();
            chest.imgIconReward = object.AddChild("icon").Add<UiImage>();
            chest.objRewardCoin = &object.AddChild("coins");
            chest.txtAmountCoin = object.AddChild("amount").Add<Label>();
            popup.listChest.push_back(chest);
        }
        Step();
        return popup;
    }

    int Gold() const { return data->GetGold(); }

    DataLuckyWheel wheelTable;
    DataRewardEndGame ladder;
    PlayerDataManager* data = nullptr;
};

TEST_F(MetaScreensTest, WheelSpinsOnceAtATimeAndPaysTheDrawnSlot) {
    LuckyWheel& wheel = MakeWheel();
    wheel.Show(true, true);
    Step();
    ASSERT_TRUE(wheel.btnFreeSpin->interactable);
    EXPECT_FALSE(wheel.objClockFreeSpin->IsActive());
    const int before = Gold();

    wheel.OnClickBtnFreeSpin();
    // The slot is drawn as soon as the click is handled, long before the wheel comes to rest, so
    // it can be kept here and compared later.
    const int slot = wheel.slotWheel;
    // Neither the clock's tick nor a video reward may start a second spin while this one turns.
    Run(1.5);
    EXPECT_FALSE(wheel.btnFreeSpin->interactable);
    wheel.OnRewardVideo();
    EXPECT_EQ(wheel.slotWheel, slot);
    // The video is counted as watched even though it could not start a spin.
    EXPECT_EQ(data->GetNumberWatchVideoSpin(), 1);

    // With the 1.5 seconds above this makes 3.5, the time the other tests give a whole spin.
    Run(2);
    EXPECT_EQ(Gold(), before + wheelTable.ListDataRewrds[slot].Amount);
    // Eight slots share 360 degrees, 45 each, and 3600 is ten whole turns that fmod takes off
    // again. Slot 3 ends at 135 + 3600 = 3735 degrees, which reads as 135.
    EXPECT_NEAR(wheel.wheel->LocalEuler().z, std::fmod(45.0f * slot + 3600, 360.0f), 0.5f);
    EXPECT_FALSE(wheel.btnFreeSpin->interactable);
    EXPECT_TRUE(wheel.objClockFreeSpin->IsActive());
    // The half-hour wait has already lost a few seconds, so the minutes read 29. The seconds are
    // cut off because they depend on timing.
    EXPECT_EQ(wheel.txtClockFreeSpin->text.substr(0, 4), "29M ");
}

TEST_F(MetaScreensTest, AnItemSlotOffersTheItemOnceAndThenPaysItsCoins) {
    // All slots carry the same pet, so the test need not know which one is drawn.
    for (Quenda::DataRewardLuckyWheel& slot : wheelTable.ListDataRewrds) {
        slot.Type = Quenda::TypeGift::PET;
        slot.IdType = 7;
        slot.NumberCoinReplace = 90;
    }
    UiController& hub = SceneObject::Create("UiController").Add<UiController>();
    // The dialog is given to the hub and not to the wheel, so the wheel has to find it there.
    hub.PopupRewardEndGame = MetaScreenRecipes::RewardDialog(UiSystem::CreateCanvas("Screens"));
    LuckyWheel& wheel = MakeWheel();
    wheel.Show(true, true);
    Step();
    const int before = Gold();
    wheel.OnClickBtnFreeSpin();
    Run(3.5);
    ASSERT_TRUE(hub.PopupRewardEndGame->IsShow());
    // The wheel's gift type and the dialog's equipment type are separate enums, so this checks the
    // translation from one to the other.
    EXPECT_EQ(hub.PopupRewardEndGame->reward.Type, Quenda::TypeEquipment::Pet);
    EXPECT_EQ(hub.PopupRewardEndGame->reward.Id, 7);
    EXPECT_TRUE(hub.PopupRewardEndGame->btnClaim->Object().IsActive()) << "a prize to claim";
    // The pet is unlocked while the dialog is still open, before any claim, and no coins are paid
    // beside it.
    EXPECT_TRUE(data->GetUnlockSkin(Quenda::TypeEquipment::Pet, 7));
    EXPECT_EQ(Gold(), before);
    hub.PopupRewardEndGame->OnClickBtnClose();

    // The free spin is used up, so a video starts the second one. It lands on the same pet, which
    // now counts as owned.
    wheel.OnRewardVideo();
    Run(3.5);
    EXPECT_FALSE(hub.PopupRewardEndGame->IsShow());
    EXPECT_EQ(Gold(), before + 90) << "owned already: its coins";
}

TEST_F(MetaScreensTest, RatingWaitsForAStarLightsUpToItAndEndsTheOffers) {
    MetaScreenRecipes::DefineRateGame();
    const Ref<Quenda::UI::PopupRateGame> rate = Quenda::UI::PopupRateGame::Instance();
    ASSERT_TRUE(rate);
    // The sprites are told apart by name alone: index 0 is the lit star, index 1 the unlit one.
    rate->listSprStar[0].name = "lit";
    rate->listSprStar[1].name = "unlit";
    Step();
    rate->Show();
    EXPECT_FALSE(rate->btnConfirm->interactable) << "a star first";
    // Called directly, past the disabled button, so Confirm itself has to refuse a rating without
    // a star.
    rate->Confirm();
    EXPECT_TRUE(rate->Object().IsActive());
    EXPECT_FALSE(data->IsReviewed());
    // Going down from 4 to 2 shows that stars are put out as well as lit: indexes 2 and 3 are lit
    // by the first click and must be unlit after the second.
    for (const int stars : {4, 2}) {
        // Ratings count from 1 and the list from 0, so four stars is the button at index 3.
        rate->listBtnStar[stars - 1]->Click();
        for (int j = 0; j < 5; ++j) {
            EXPECT_EQ(rate->listImgStar[j]->sprite.name, j < stars ? "lit" : "unlit") << stars << j;
        }
    }
    ASSERT_TRUE(rate->btnConfirm->interactable);
    rate->btnConfirm->Click();
    EXPECT_TRUE(data->IsReviewed()) << "any rating ends the offers";
    EXPECT_FALSE(rate->Object().IsActive()) << "below five, no store review";
}

TEST_F(MetaScreensTest, FreeSpinWaitReadsTheStoredTimeSafely) {
    struct Case {
        std::string stored;
        bool freeAtOnce;
        // The largest wait in seconds that may be left. Cases that must wait are also held to
        // within five seconds below it.
        float atMost;
    };
    const Moment now = Calendar::Now();
    // The wait is 1800 seconds. Unreadable text counts as no wait, 1800 seconds ago is just over,
    // and 600 seconds ago leaves 1200. A time a day ahead would leave 88200 by plain subtraction,
    // but is held to one whole wait.
    const Case cases[] = {
        {"not a time", true, 0},
        {(now + -1800).Text(), true, 0},
        {(now + -600).Text(), false, 1200},
        {(now + 86400).Text(), false, 1800},
    };
    for (const Case& test : cases) {
        // Marks the free spin as taken, so that the stored time decides whether the wheel offers
        // it.
        data->SetFreeSpin(false);
        data->SetTimeLoginSpinFreeWheel(test.stored);
        LuckyWheel& wheel = MakeWheel();
        wheel.Show(true, true);
        EXPECT_EQ(wheel.btnFreeSpin->interactable, test.freeAtOnce) << test.stored;
        EXPECT_LE(wheel.totalTimeReset, test.atMost) << test.stored;
        if (!test.freeAtOnce) {
            // The calendar may move on a little between taking now and showing the wheel, hence a
            // range: the 600-second case may read anything above 1195 up to 1200.
            EXPECT_GT(wheel.totalTimeReset, test.atMost - 5) << test.stored;
        }
        wheel.Object().Destroy();
        Step();
    }
}

// A clock set back a day, with the wheel opened and closed now and then: the wait is one whole wait from the
// first opening, not a whole wait again at every opening.
TEST_F(MetaScreensTest, AClockSetBackMakesTheFreeSpinWaitOnceAndNotForever) {
    data->SetFreeSpin(false);
    // A stored time one day ahead is what a player has after setting the clock back by a day.
    data->SetTimeLoginSpinFreeWheel((Calendar::Now() + Moment::kSecondsPerDay).Text());
    LuckyWheel& wheel = MakeWheel();
    int waited = 0;
    // The steps add up, so the wheel is opened after 0, 600 and 1500 seconds, with 1800, 1200 and
    // 300 left to wait. If each opening began the wait anew, the second would show 1800 again.
    for (const int later : {0, 600, 900}) {
        Calendar::Set(Calendar::Now() + later);
        waited += later;
        wheel.Show(true, true);
        SCOPED_TRACE(waited);
        EXPECT_FALSE(wheel.btnFreeSpin->interactable);
        EXPECT_NEAR(wheel.totalTimeReset, LuckyWheel::kFreeSpinWait - waited, 2);
        wheel.Show(false, true);
    }
    // 1500 seconds have passed already, so this makes 1801, one second beyond the wait.
    Calendar::Set(Calendar::Now() + 301);
    wheel.Show(true, true);
    EXPECT_TRUE(wheel.btnFreeSpin->interactable) << "the wait ends half an hour after it was found in the future";
}

// The daily video spins with the clock set back across midnight and forward again: the day already refilled is
// not refilled again, and the next one is.
TEST_F(MetaScreensTest, AClockSetBackAndForwardRefillsTheVideoSpinsOnceADay) {
    Calendar::Set(*Moment::Parse("2027-01-10 00:10:00"));
    // The last refill lies on the day before the first opening, which makes that opening a new
    // day.
    data->SetTimeLoginSpinVideo("2027-01-09 12:00:00");
    LuckyWheel& wheel = MakeWheel();
    const struct {
        const char* now;
        // Whether this opening is expected to fill the spins up again. The third row is the
        // telling one: if the second had stored the 9th as the last day, the 10th would look new
        // and refill twice.
        bool refilled;
    } openings[] = {{"2027-01-10 00:10:00", true},
                    {"2027-01-09 23:50:00", false},
                    {"2027-01-10 00:20:00", false},
                    {"2027-01-11 00:01:00", true}};
    for (const auto& [now, refilled] : openings) {
        // Emptied before each opening, so a count above zero can come from nothing but a refill in
        // that Show.
        data->SetNumberWatchDailyVideo(0);
        Calendar::Set(*Moment::Parse(now));
        wheel.Show(true, true);
        EXPECT_EQ(data->GetNumberWatchDailyVideo() > 0, refilled) << now;
        wheel.Show(false, true);
    }
}

TEST_F(MetaScreensTest, VideoSpinsRefillOnANewDay) {
    data->SetNumberWatchDailyVideo(1);
    // A stamp of today keeps the opening from refilling, so the single spin left stays at 1 and
    // not at the daily 2.
    data->SetTimeLoginSpinVideo(Calendar::Now().Text());
    LuckyWheel& wheel = MakeWheel();
    wheel.Show(true, true);
    ASSERT_TRUE(wheel.btnVideoSpin->interactable);
    wheel.OnRewardVideo();
    Run(3.5);
    EXPECT_EQ(data->GetNumberWatchDailyVideo(), 0);
    EXPECT_FALSE(wheel.btnVideoSpin->interactable);

    // The stamp is moved back a day instead of the calendar forward, which makes today a new day
    // just the same.
    data->SetTimeLoginSpinVideo((Calendar::Now() + -Moment::kSecondsPerDay).Text());
    // The refill happens on opening, so the wheel has to be closed and shown again. It goes up to
    // the table's NumberSpinDaily, 2.
    wheel.Show(false, true);
    wheel.Show(true, true);
    EXPECT_EQ(data->GetNumberWatchDailyVideo(), 2);
    EXPECT_TRUE(wheel.btnVideoSpin->interactable);
}

TEST_F(MetaScreensTest, ChestsPayCoinsUntilAKeyVideoThenThePrizeOnce) {
    data->SetKey(3);
    auto& popup = MakeChests(9);
    popup.Show(true, true);
    popup.Init(ladder.Datas[0]);
    int gold = Gold();
    for (int i = 0; i < 3; ++i) {
        popup.listChest[i]->OnClickBtnChest();
        // Measured against the gold after the previous chest, so the range of 100 to 249 coins
        // holds for each chest by itself.
        const int paid = Gold() - gold;
        EXPECT_GE(paid, 100);
        EXPECT_LT(paid, 250);
        gold = Gold();
    }
    // Each chest cost one key, and with none left the video that brings more is offered.
    EXPECT_EQ(data->GetKey(), 0);
    EXPECT_TRUE(popup.btnVideo->Object().IsActive());
    // Without keys a chest stays shut.
    popup.listChest[3]->OnClickBtnChest();
    // The closed chest's button is still there, which is how an unopened chest shows.
    EXPECT_TRUE(popup.listChest[3]->btnChest->Object().IsActive());

    popup.OnRewardedVideo();
    EXPECT_EQ(data->GetKey(), 3);
    // The first chest after the video holds the prize. It unlocks the hat, moves the ladder from
    // index 0 to 1 and pays no coins.
    popup.listChest[3]->OnClickBtnChest();
    EXPECT_TRUE(data->GetUnlockSkin(Quenda::TypeEquipment::Hat, 3));
    EXPECT_EQ(data->GetCurrentIndexRewardEndGame(), 1);
    EXPECT_EQ(Gold(), gold);
    // The prize is given once, so the next chest goes back to coins and the ladder stays at 1.
    popup.listChest[4]->OnClickBtnChest();
    EXPECT_GT(Gold(), gold);
    EXPECT_EQ(data->GetCurrentIndexRewardEndGame(), 1);

    // More keys than icons light the icons there are.
    data->SetKey(7);
    // SetKey changes the store behind the popup's back, so the icons are redrawn by hand. Seven
    // keys meet three icons, and the layout must not run past the end of the list.
    popup.SetLayoutKey();
    for (const Ref<SceneObject>& key : popup.listObjKeys) EXPECT_TRUE(key->IsActive());

    // Closing forfeits the keys that are left.
    popup.OnClickBtnClose();
    EXPECT_EQ(data->GetKey(), 0);
    EXPECT_FALSE(popup.Object().IsActive());
}

TEST_F(MetaScreensTest, AnOwnedPrizePaysItsCoinsAndTheSecondVideoBringsDone) {
    data->SetUnlockSkin(Quenda::TypeEquipment::Hat, 3);
    // Without keys to start with, a video has to come first, so the very first chest opened is
    // already the prize chest.
    data->SetKey(0);
    auto& popup = MakeChests(9);
    popup.Show(true, true);
    popup.Init(ladder.Datas[0]);
    popup.OnRewardedVideo();
    const int gold = Gold();
    popup.listChest[0]->OnClickBtnChest();
    // Exactly 500, well outside the 100 to 249 of an ordinary chest, so this is the prize's own
    // coin value.
    EXPECT_EQ(Gold(), gold + 500);
    EXPECT_EQ(popup.listChest[0]->txtAmountCoin->text, "+500");
    popup.OnRewardedVideo();
    popup.listChest[1]->OnClickBtnChest();
    // After the second video no third is offered, and the done button takes its place, although
    // keys are left.
    EXPECT_TRUE(popup.btnDone->Object().IsActive());
    EXPECT_FALSE(popup.btnVideo->Object().IsActive());
    popup.OnClickBtnDone();
    // Two videos brought 3 keys each and two chests took one each: 3 - 1 + 3 - 1 = 4. Done keeps
    // them, whereas the close button forfeits them.
    EXPECT_EQ(data->GetKey(), 4);
    // A reward that arrives after the close pays nothing.
    popup.OnRewardedVideo();
    EXPECT_EQ(data->GetKey(), 4);
}

TEST_F(MetaScreensTest, SettingsTogglesAreStoredAndShown) {
    SceneObject& root = SceneObject::Create("UISetting");
    root.SetActive(false);
    UISetting& setting = root.Add<UISetting>();
    setting.btnMusic = root.AddChild("music").Add<Button>();
    setting.tglMusic = root.AddChild("musicState").Add<Toggle>();
    setting.imgMusic = root.AddChild("musicImage").Add<UiImage>();
    // Index 0 is the picture for music on, index 1 for music off.
    setting.sprMusic[0].name = "on";
    setting.sprMusic[1].name = "off";
    // Vibration gets a button but no state or picture here, so its stored value is all that is
    // checked.
    setting.btnVibration = root.AddChild("vibration").Add<Button>();
    SceneObject& hidden = SceneObject::Create("backpack");
    // Objects in this list are hidden while the settings are open and come back on Close.
    setting.uisHideWhenShow.push_back(&hidden);
    setting.Open();
    Step();
    // The starting value is read and not assumed, and the checks below are written relative to it.
    // They hold whichever way the setting starts.
    const bool music = data->GetMusicSetting();
    EXPECT_EQ(setting.tglMusic->IsOn(), music);
    EXPECT_FALSE(hidden.IsActive());

    setting.btnMusic->Click();
    EXPECT_EQ(data->GetMusicSetting(), !music);
    EXPECT_EQ(setting.imgMusic->sprite.name, music ? "off" : "on");
    setting.btnMusic->Click();
    EXPECT_EQ(data->GetMusicSetting(), music);
    EXPECT_EQ(setting.tglMusic->IsOn(), music);
    const bool vibration = data->GetVibrationSetting();
    setting.btnVibration->Click();
    EXPECT_EQ(data->GetVibrationSetting(), !vibration);

    setting.Close();
    EXPECT_TRUE(hidden.IsActive());
    EXPECT_FALSE(root.IsActive());
}

TEST_F(MetaScreensTest, PowerUpButtonShowsItsStock) {
    struct Case {
        int stock;
        bool shown;
        bool adIcon;
        bool count;
    };
    // The fields are stock, shown, adIcon and count. No stock on record hides the button, a stock
    // of 0 offers an ad, and 3 shows the number.
    for (const Case test : {Case{-1, false, false, false}, Case{0, true, true, false}, Case{3, true, false, true}}) {
        Quenda::Crandle::PowerUpData::SetSprintCount(test.stock);
        // The negative case stands for a store with no count at all, so the key just written is
        // removed again.
        if (test.stock < 0) KeyValueStore::Current().Delete("sprint_count");
        SceneObject& root = SceneObject::Create("run");
        // Inactive while the fields are wired, so that the button first wakes with everything in
        // place. It then decides for itself whether to stay visible.
        root.SetActive(false);
        auto& button = root.Add<Quenda::Crandle::RunButton>();
        button.button = root.Add<Button>();
        button.ads = root.AddChild("ad").Add<UiImage>();
        button.txtCount = root.AddChild("count").Add<Label>();
        root.SetActive(true);
        Step();
        EXPECT_EQ(root.IsActive(), test.shown) << test.stock;
        if (test.shown) {
            EXPECT_EQ(button.ads->Enabled(), test.adIcon) << test.stock;
            EXPECT_EQ(button.txtCount->Object().IsActive(), test.count) << test.stock;
        }
        if (test.count) {
            EXPECT_EQ(button.txtCount->text, "x3");
            // A click takes one from the stock, 3 to 2, and locks the button afterwards.
            button.button->Click();
            EXPECT_EQ(Quenda::Crandle::PowerUpData::SprintCount(), 2);
            EXPECT_FALSE(button.button->interactable);
        }
        root.Destroy();
        Step();
    }
}

/// With a game manager to pause and resume the game.
class BreakTest : public MetaScreensTest {
protected:
    BreakTest() {
        GameManager& manager = SceneObject::Create("GameManager").Add<GameManager>();
        // The manager needs these steps to start up before its GameStateController is used.
        Step(2);
        manager.GameStateController->ChangeState(GameState::LOBBY);
    }

    Quenda::AdsPopupIngame& MakeBreak() {
        SceneObject& root = SceneObject::Create("AdsPopupIngame");
        root.Add<RectTransform>();
        root.SetActive(false);
        auto& popup = root.Add<Quenda::AdsPopupIngame>();
        popup.btnNo = root.AddChild("no").Add<Button>();
        popup.btnReward = root.AddChild("x3").Add<Button>();
        popup.textGold = root.AddChild("gold").Add<Label>();
        SceneObject& reel = root.AddChild("reel");
        reel.Add<RectTransform>();
        auto& wheel = reel.Add<Quenda::Crandle::RewardWheel>();
        wheel.viewport = reel.AddChild("viewport").Add<RectTransform>();
        popup.rewardWheel = wheel;
        // Six different values, so the label under the stop tells which amount has to be paid.
        popup.values = {10, 20, 30, 40, 50, 60};
        popup.rewardWheelItemPrefab = &item;
        return popup;
    }

    // Static because the popup keeps working with its address, and the same template can serve
    // each test of the class. The lambda builds one reel item, with a size for the reel to lay it
    // out by.
    static inline const TemplateOf<Quenda::Crandle::RewardWheelItem> item{
        "item", [](SceneObject& root) {
            root.Add<RectTransform>().SetSize({200, 100});
            auto& reelItem = root.Add<Quenda::Crandle::RewardWheelItem>();
            reelItem.text = root.Add<Label>();
        }};
};

TEST_F(BreakTest, ButtonsWaitForTheReelWhichPaysTheValueItStopsOn) {
    auto& popup = MakeBreak();
    popup.Show(true, true);
    EXPECT_EQ(Time::Scale(), 0);
    const int gold = Gold();
    // Still in the middle of the spin. The disabled button is not enough, so a direct call to the
    // refusal handler must be ignored too.
    Step(10);
    EXPECT_FALSE(popup.btnReward->interactable);
    popup.OnClickBtnNothanks();
    EXPECT_TRUE(popup.IsShow());

    // The time scale is 0 here and the reel still finishes, so it does not depend on scaled time.
    Run(2);
    ASSERT_TRUE(popup.HasSpun());
    const int index = popup.rewardWheel->index;
    EXPECT_EQ(popup.rewardWheelItems[index]->Text()->text, std::to_string(popup.gold));
    // The plain value is paid when the reel stops, before any button. The label already shows
    // three times that, which is what the video would add.
    EXPECT_EQ(Gold(), gold + popup.gold);
    EXPECT_EQ(popup.textGold->text, std::to_string(popup.gold * 3));

    popup.OnGetReward();
    // The x3 comes on top of the plain value: a stop on 20 pays 20 and then 60, 80 in all, four
    // times the value.
    EXPECT_EQ(Gold(), gold + 4 * popup.gold);
    Run(0.5);
    popup.OnClickBtnNothanks();
    EXPECT_FALSE(popup.IsShow());
    EXPECT_EQ(Time::Scale(), 1);

    // The next break offers the x3 again.
    popup.Show(true, true);
    // The popup is reused, so what claiming did to the button has to be undone on opening.
    EXPECT_EQ(popup.btnReward->Object().LocalScale(), Vec3(1));
    Run(2);
    EXPECT_TRUE(popup.btnReward->interactable);
}

TEST_F(BreakTest, ABreakOverThePauseMenuLeavesTheGamePaused) {
    auto& popup = MakeBreak();
    // Paused before the break opens. On closing, the break must put back the scale it found and
    // not simply set 1.
    Time::SetScale(0);
    popup.Show(true, true);
    Run(2);
    popup.OnClickBtnNothanks();
    EXPECT_FALSE(popup.IsShow());
    EXPECT_EQ(Time::Scale(), 0);
}

// The parameter picks how often the popup polls, 0.3 or 7 seconds, so that either the popup or the
// InternetChecker can be first to see the drop.
class NoInternetTest : public MetaScreensTest, public testing::WithParamInterface<bool> {};

TEST_P(NoInternetTest, TheGameGoesOnAsBeforeTheDropWhicheverWatcherNotices) {
    bool online = true;
    ReachabilityService::Use(std::make_unique<SwitchedNetwork>(&online));
    SceneObject& sdk = SceneObject::Create("InternetChecker");
    auto& checker = sdk.Add<Vorlen::InternetChecker>();
    SceneObject& root = SceneObject::Create("PopupNoInternet");
    root.AddChild("cover").SetActive(false);
    auto& popup = root.Add<Quenda::UI::PopupNoInternet>();
    popup.interval = GetParam() ? 0.3f : 7;
    // Neither paused nor full speed, so the last check can tell a restored scale from a default of
    // 1. It also fails if the second watcher remembers the 0 set by the first.
    Time::SetScale(0.5f);
    Run(1);

    online = false;
    // Longer than the slow interval of 7 seconds, so both watchers have had the time to notice.
    Run(12);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(popup.IsCovered());
    EXPECT_FALSE(checker.lastStatus);

    online = true;
    Run(2);
    EXPECT_FALSE(popup.IsCovered());
    EXPECT_TRUE(checker.lastStatus);
    EXPECT_EQ(Time::Scale(), 0.5f);
}

/// Paused when the connection drops, and resumed while it is away: the game runs again once it is back.
TEST_P(NoInternetTest, AResumeDuringTheDropIsWhatTheReturnGivesBack) {
    bool online = true;
    ReachabilityService::Use(std::make_unique<SwitchedNetwork>(&online));
    SceneObject& sdk = SceneObject::Create("InternetChecker");
    sdk.Add<Vorlen::InternetChecker>();
    SceneObject& root = SceneObject::Create("PopupNoInternet");
    root.AddChild("cover").SetActive(false);
    auto& popup = root.Add<Quenda::UI::PopupNoInternet>();
    popup.interval = GetParam() ? 0.3f : 7;
    Run(1);
    Time::SetScale(0);

    online = false;
    // Long enough for a popup polling at 0.3 seconds to notice the drop before the resume, while
    // one polling at 7 may not have.
    Run(0.5);
    // The pause menu closes.
    Time::SetScale(1);
    Run(12);
    // The resume must not let the game run while offline, yet it has to be remembered for the
    // return.
    EXPECT_EQ(Time::Scale(), 0) << "frozen while offline";

    online = true;
    Run(12);
    EXPECT_FALSE(popup.IsCovered());
    // The scale at the drop was 0. Giving that back would leave the game paused with no menu open
    // to resume it.
    EXPECT_EQ(Time::Scale(), 1);
}

INSTANTIATE_TEST_SUITE_P(EitherFirst, NoInternetTest, testing::Bool());

}  // namespace
