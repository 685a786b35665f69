/*
 * Tests the ways a reward reaches the player: spin milestones, the end-of-game ladder, the
 * progress screen and the win screen. They all lead to the one dialog held by the UiController,
 * which offers the item to claim or for a video. The fixture makes the progress store and the hub,
 * gives the hub its dialog, and keeps a track to place markers on. Tests read the dialog for what
 * was offered and the store for what was given.
 */
#include "content/metascreens/MetaScreenRecipes.h"
#include "core/flow/UiController.h"
#include "core/progress/PlayerDataManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSystem.h"
#include "screens/rewards/ItemFreeReward.h"
#include "screens/rewards/PopupRewardEndGame.h"
#include "screens/rewards/PopupShowRewards.h"
#include "screens/rewards/RewardEndGame.h"
#include "screens/win/UiWin.h"
#include "support/EngineTest.h"
#include "support/LocalAds.h"

namespace {

/// The progress store, the hub with the reward dialog, and a spin track to stand milestone markers on.
class FreeRewardTest : public EngineTest {
protected:
    FreeRewardTest() {
        data = &SceneObject::Create("PlayerDataManager").Add<PlayerDataManager>();
        hub = &SceneObject::Create("UiController").Add<UiController>();
        SceneObject& canvas = UiSystem::CreateCanvas("Screens");
        hub->PopupRewardEndGame = MetaScreenRecipes::RewardDialog(canvas);
        track = &UiSystem::AddElement(canvas, "track").Object();
        Step();
    }

    static Quenda::RewardEndGame Entry(Quenda::TypeEquipment type, int id, int spins) {
        Quenda::RewardEndGame entry;
        entry.Type = type;
        entry.Id = id;
        entry.NumberWin = spins;
        // The coins paid in place of an item the player already owns.
        entry.NumberCoinReplace = 300;
        return entry;
    }

    Ref<PlayerDataManager> data;
    Ref<UiController> hub;
    Ref<SceneObject> track;
};

// Init decides a marker's fate on the spot: it stays pending, is already done, or opens the dialog
// and unlocks the item.
TEST_F(FreeRewardTest, AMilestoneHandsOutItsItemOnceTheSpinsReachIt) {
    data->SetNumberWatchVideoSpin(4);
    struct Case {
        int spins;
        bool owned;
        bool opens;
        bool pending;
    };
    const Case cases[] = {
        {5, false, false, true},  // not reached yet
        {4, true, false, false},  // already owned: done, nothing more given
        {3, false, true, false},  // reached: the dialog opens and the item is unlocked
    };
    // Each row gets a skin of its own, 11, 12 and 13, so an unlock in one row cannot make the next
    // look owned.
    int id = 10;
    for (const Case& c : cases) {
        const Quenda::RewardEndGame entry = Entry(Quenda::TypeEquipment::Skin, ++id, c.spins);
        if (c.owned) data->SetUnlockSkin(entry.Type, entry.Id);
        // The dialog is closed before each marker is set up, so finding it open afterwards can
        // only be the work of this row.
        hub->PopupRewardEndGame->Show(false, true);
        ItemFreeReward& marker = MetaScreenRecipes::FreeRewardMarker(*track);
        Step();
        marker.Init(entry);
        EXPECT_EQ(marker.txtNumberSpin->text, std::to_string(c.spins));
        EXPECT_EQ(hub->PopupRewardEndGame->IsShow(), c.opens) << c.spins;
        EXPECT_EQ(data->GetUnlockSkin(entry.Type, entry.Id), !c.pending) << c.spins;
        EXPECT_EQ(marker.icon->Object().IsActive(), c.pending);
        // Picture 1 is for a milestone still pending, picture 0 for one that is done.
        EXPECT_EQ(marker.imgBg->sprite.texture, marker.listSprBg[c.pending ? 1 : 0].texture);
        const Vec2 at = marker.Get<RectTransform>()->anchoredPosition;
        // The bar stands for ten spins, so a milestone at 5 sits halfway along it and one at 3 at
        // three tenths.
        EXPECT_FLOAT_EQ(at.x, marker.WidthBar * static_cast<float>(c.spins) / 10);
        EXPECT_FLOAT_EQ(at.y, 10);
        if (c.opens) {
            EXPECT_EQ(hub->PopupRewardEndGame->reward.Id, entry.Id);
            EXPECT_TRUE(hub->PopupRewardEndGame->btnClaim->Object().IsActive()) << "a prize to claim, not to watch";
            EXPECT_FALSE(hub->PopupRewardEndGame->btnVideo->Object().IsActive());
        }
    }
}

class RewardDialogVideoTest : public WithLocalAds<FreeRewardTest> {};

TEST_F(RewardDialogVideoTest, TheVideoGivesAndWearsTheItemOrItsCoinsAndMovesTheLadderOn) {
    BootAds();
    const Quenda::RewardEndGame entry = Entry(Quenda::TypeEquipment::Skin, 6, 3);
    PopupRewardEndGame& dialog = *hub->PopupRewardEndGame;
    // The order matters: the first round unlocks the skin, which makes it an owned one in the
    // second. There the video pays its 300 coins instead.
    for (const bool owned : {false, true}) {
        // Both ladder values are set back in each round, so each must move on by itself: the index
        // from 1 to 2 and the progress from 2 to 0.
        data->SetCurrentIndexRewardEndGame(1);
        data->SetProcessReceiveRewardEndGame(2);
        const int gold = data->GetGold();
        hub->OpenPopupReward(entry, TypeDialogReward::END_GAME);
        EXPECT_EQ(dialog.txtCoinReplace->Object().IsActive(), owned);
        std::string error;
        // The button is tapped by name through the UI system rather than clicked directly, so the
        // tap also fails if the button cannot be reached.
        ASSERT_TRUE(UiSystem::Tap("PopupRewardEndGame.btnVideo", error)) << error;
        Step(2);
        WatchVideo();
        EXPECT_TRUE(data->GetUnlockSkin(entry.Type, entry.Id));
        EXPECT_EQ(data->GetIdEquipSkin(entry.Type), entry.Id);
        EXPECT_EQ(data->GetGold(), gold + (owned ? entry.NumberCoinReplace : 0)) << owned;
        EXPECT_EQ(data->GetCurrentIndexRewardEndGame(), 2);
        EXPECT_EQ(data->GetProcessReceiveRewardEndGame(), 0);
        EXPECT_FALSE(dialog.IsShow());
    }
    const int gold = data->GetGold();
    hub->OpenPopupReward(entry, TypeDialogReward::END_GAME);
    dialog.Show(false, true);
    // The reward is delivered by hand after closing. Gold and ladder index must stay as the second
    // round left them.
    dialog.OnRewardedVideo();
    EXPECT_EQ(data->GetGold(), gold) << "a reward after the dialog closed is dropped";
    EXPECT_EQ(data->GetCurrentIndexRewardEndGame(), 2);
}

// A request made while the dialog is up is dropped, not queued: the hat with id 3 stays. Once the
// dialog is closed, the same request goes through. The source sets the button, a claim for the
// lucky wheel and a video for the end of a game.
TEST_F(FreeRewardTest, ADialogAlreadyShownKeepsItsReward) {
    hub->OpenPopupReward(Entry(Quenda::TypeEquipment::Hat, 3, 0), TypeDialogReward::LUCKY_WHEEL);
    ASSERT_TRUE(hub->PopupRewardEndGame->IsShow());
    hub->OpenPopupReward(Entry(Quenda::TypeEquipment::Skin, 7, 0), TypeDialogReward::END_GAME);
    EXPECT_EQ(hub->PopupRewardEndGame->reward.Id, 3);
    EXPECT_TRUE(hub->PopupRewardEndGame->btnClaim->Object().IsActive());

    hub->PopupRewardEndGame->Show(false, true);
    hub->OpenPopupReward(Entry(Quenda::TypeEquipment::Skin, 7, 0), TypeDialogReward::END_GAME);
    EXPECT_EQ(hub->PopupRewardEndGame->reward.Id, 7);
    EXPECT_TRUE(hub->PopupRewardEndGame->btnVideo->Object().IsActive());
    EXPECT_FALSE(hub->PopupRewardEndGame->btnClaim->Object().IsActive());
}

TEST_F(FreeRewardTest, EachShowingOfTheProgressScreenIsAStepAndTheLastOffersTheItem) {
    DataRewardEndGame ladder;
    // The only entry asks for 3 steps, so each showing adds a third.
    ladder.Datas = {Entry(Quenda::TypeEquipment::Skin, 4, 3)};
    SceneObject& root = UiSystem::AddElement(*track->Parent(), "PopupShowRewards").Object();
    // The screen stays inactive until its fields are set, so it does not wake without its ladder
    // and labels.
    root.SetActive(false);
    PopupShowRewards& screen = root.Add<PopupShowRewards>();
    screen.dataRewards = &ladder;
    screen.txtProcessReward = UiSystem::AddElement(root, "percent").Object().Add<Label>();
    screen.imgProcessReward = UiSystem::AddElement(root, "bar").Object().Add<UiImage>();
    // The percentage is cut off, not rounded: two thirds reads 66%, while the bar is filled to the
    // exact fraction.
    for (const auto& [percent, fill] : {std::pair{"33%", 1 / 3.0f}, {"66%", 2 / 3.0f}, {"100%", 1.0f}}) {
        screen.Show(true, true);
        Run(0.9);
        // Checked at 0.9 seconds in each showing, the third included, so the dialog may open only
        // in the last 0.2.
        EXPECT_FALSE(hub->PopupRewardEndGame->IsShow());
        Run(0.2);
        EXPECT_EQ(screen.txtProcessReward->text, percent);
        EXPECT_NEAR(screen.imgProcessReward->fillAmount, fill, 1e-3);
        screen.Show(false, true);
    }
    // The screen itself has been hidden by now, but the dialog it opened stays up.
    ASSERT_TRUE(hub->PopupRewardEndGame->IsShow()) << "a second into the showing that reaches the entry";
    EXPECT_EQ(hub->PopupRewardEndGame->reward.Id, 4);
    // Reaching the entry starts the count over for the next one.
    EXPECT_EQ(data->GetProcessReceiveRewardEndGame(), 0);
}

TEST_F(FreeRewardTest, TheWinScreensLadderOfferOpensTheDialogASecondLater) {
    UiWin& win = SceneObject::Create("UiWin").Add<UiWin>();
    Step();
    // The sequence is started directly, without playing a level to a win, and is checked at 0.9
    // and 1.1 seconds, on either side of its one-second wait.
    win.StartSequence(win.IEWaitShowRewardEndGame(Entry(Quenda::TypeEquipment::Skin, 5, 0)));
    Run(0.9);
    EXPECT_FALSE(hub->PopupRewardEndGame->IsShow());
    Run(0.2);
    ASSERT_TRUE(hub->PopupRewardEndGame->IsShow());
    EXPECT_EQ(hub->PopupRewardEndGame->reward.Id, 5);
    EXPECT_TRUE(hub->PopupRewardEndGame->btnVideo->Object().IsActive()) << "offered for a video";
}

}  // namespace
