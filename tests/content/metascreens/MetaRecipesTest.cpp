/*
 * Builds the main and secondary screens as one connected set and drives them through taps,
 * raycasts and simulated time, then reads the result back from the player data, the screens and
 * the laid-out rectangles. The fixture makes the player data and level list first, then the main
 * screens, then the secondary ones, which take the canvas, hud and lobby of the first group. The
 * parameterised suite changes the window size after building, so it also covers re-layout. Tests
 * run time forward before they measure, because screens open, fade and fly over several frames.
 */
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "content/boot/SdkPopups.h"
#include "content/defence/DefenceTemplates.h"
#include "content/metascreens/MetaScreenRecipes.h"
#include "content/screens/ScreenRecipes.h"
#include "content/world/WorldTemplates.h"
#include "core/flow/UiController.h"
#include "core/level/LevelManager.h"
#include "core/levels/LevelData.h"
#include "core/progress/PlayerDataManager.h"
#include "core/progress/PowerUpData.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSystem.h"
#include "gameplay/sensors/HudAreas.h"
#include "gameplay/world/boxes/HideBox.h"
#include "screens/base/LoadingUI.h"
#include "screens/base/NotEnoughCoinPopup.h"
#include "screens/breaks/AdsAlert.h"
#include "screens/breaks/AdsPopupIngame.h"
#include "screens/breaks/RewardWheel.h"
#include "screens/bubbles/PopupEarnCoin.h"
#include "screens/bubbles/PopupHide.h"
#include "screens/cards/UILevelChooser.h"
#include "screens/hud/UIGameplay.h"
#include "screens/lobby/UiMainLobby.h"
#include "screens/popups/PopupGDPR.h"
#include "screens/popups/PopupNoInternet.h"
#include "screens/popups/UISetting.h"
#include "screens/powerups/EyeChase.h"
#include "screens/powerups/PowerUpButton.h"
#include "screens/rewards/ItemChest.h"
#include "screens/rewards/PopupChestKey.h"
#include "screens/rewards/PopupRewardEndGame.h"
#include "screens/rewards/PopupShowRewards.h"
#include "screens/wheel/DataLuckyWheel.h"
#include "screens/wheel/LuckyWheel.h"
#include "screens/wheel/RewardLuckyWheel.h"
#include "services/boot/FakePreloaderAd.h"
#include "support/EngineTest.h"
#include "support/ScreenLayout.h"

namespace {

/// The main screens and these, built as the master scene builds them, on a 1280 x 720 screen.
class MetaRecipesTest : public EngineTest {
protected:
    MetaRecipesTest() {
        // The size is set before anything is built, and several tests rely on it: the middle of
        // the screen is taken as (640, 360), and the right-edge check multiplies 1280.
        Input::SetScreenSize({1280, 720});
        data = &SceneObject::Create("PlayerDataManager").Add<PlayerDataManager>();
        // A wheel of gold slots, so that every spin pays.
        for (int i = 0; i < LuckyWheel::NUMBER_PIECE_OF_WHEEL; ++i) {
            Quenda::DataRewardLuckyWheel slot;
            // Just the amount is set, so the slot keeps its default kind of reward; the spin test
            // depends on that default adding gold.
            slot.Amount = 10;
            wheelTable.ListDataRewrds.push_back(slot);
        }
        // The player data gets the table's address, not the table itself, which is why the table
        // is a fixture member and is filled before the screens are built.
        data->DataLuckyWheel = &wheelTable;
        hub = SceneObject::Create("UiController").Add<UiController>();
        // The main screens come first because their canvas, hud and lobby are arguments to the
        // second build below.
        main = ScreenRecipes::BuildAll({hub, nullptr, data});
        // The cover and the coin offer are put away so that they do not lie over the buttons the
        // tests tap. A test that needs one of them brings it up itself.
        main.loading->Object().SetActive(false);
        main.notEnoughCoin->Object().SetActive(false);
        // Level cards open, and locked each way a card is.
        for (int id = 1; id <= 6; ++id) {
            Quenda::Crandle::LevelData level;
            level.Id = id;
            level.SceneBuildIndex = 3;
            levels.push_back(level);
        }
        // Ids start at 1 and indices at 0, so these are levels 4, 5 and 6: one waits for days, one
        // for other levels and one for a price. Levels 1 to 3 keep their defaults and stay open.
        levels[3].DaysToUnlock = 3;
        levels[4].LevelsToUnlock = 9;
        levels[5].Price = 1500;
        meta = MetaScreenRecipes::BuildAll(*main.canvas, {hub, main.hud, main.lobby, &levels});
        // One step gives the new objects their first frame before a test body touches them.
        Step();
    }

    // The lookup yields a centre just for a button that can be reached, so an empty result answers
    // for a button that is hidden as well as for one that is covered.
    bool CanReach(const std::string& name) const { return UiSystem::ReachableButtonCenter(name).has_value(); }
    // Taps by "Screen.field" name and then runs two steps so the handler's effects show. A fatal
    // assert returns from this helper alone: after a failed tap the calling test goes on, and its
    // later expectations may fail as a consequence.
    void Tap(const std::string& name) {
        std::string error;
        ASSERT_TRUE(UiSystem::Tap(name, error)) << error;
        Step(2);
    }

    DataLuckyWheel wheelTable;
    std::vector<Quenda::Crandle::LevelData> levels;
    Ref<UiController> hub;
    PlayerDataManager* data = nullptr;
    MasterScreens main;
    MetaScreens meta;
};

// Folds the fields of each screen into one bool per row. A failure therefore names the screen, not
// the field, and the row has to be read to find which part is unset.
TEST_F(MetaRecipesTest, EveryScreenHasItsFieldsWired) {
    struct Case {
        const char* screen;
        bool wired;
    };
    const auto& chest = *meta.chestKey;
    const auto& dialog = *meta.rewardDialog;
    const auto& progress = *meta.showRewards;
    const auto& wheel = *meta.wheel;
    const auto& alert = *meta.adsAlert;
    const auto& popup = *alert.adsPopupIngame;
    const auto& setting = *meta.setting;
    // The count is checked first because the loop below would leave the flag true for an empty
    // list.
    bool chestsWired = chest.listChest.size() == 9;
    for (const auto& item : chest.listChest)
        chestsWired =
            chestsWired && item->btnChest && item->imgIconReward && item->objRewardCoin && item->txtAmountCoin;
    bool slotsWired = wheel.listItemRewards.size() == LuckyWheel::NUMBER_PIECE_OF_WHEEL;
    for (const auto& slot : wheel.listItemRewards) slotsWired = slotsWired && slot->iconReward && slot->txtNumberCoin;
    // The same three buttons are expected in two places, the returned set and the hud's own list,
    // so a button built but not handed to the hud fails here.
    bool powerUpsWired = meta.powerUps.size() == 3 && main.hud->powerUpButtons.size() == 3;
    for (const auto& button : meta.powerUps)
        powerUpsWired = powerUpsWired && button->button && button->ads && button->txtCount;
    // Some rows check state besides references: the break alert and the no-internet popup must be
    // active objects, the wheel must have exactly one thing to hide while it shows, and the break
    // popup needs a non-empty list of values.
    const Case cases[] = {
        {"PopupChestKey", chest.listObjKeys.size() == 3 && chest.imgIconReward && chest.btnVideo && chest.btnClose &&
                              chest.btnDone && chestsWired},
        {"PopupRewardEndGame", dialog.imgIcon && dialog.btnVideo && dialog.btnClose && dialog.btnClaim &&
                                   dialog.txtCoinReplace && dialog.objParentRewards},
        {"PopupShowRewards", progress.iconRewardBg && progress.iconReward && progress.imgProcessReward &&
                                 progress.txtProcessReward && progress.txtCoinReward},
        {"LuckyWheel", wheel.wheel && wheel.btnFreeSpin && wheel.btnVideoSpin && wheel.txtNumberDaily &&
                           wheel.objClockFreeSpin && wheel.txtClockFreeSpin && slotsWired &&
                           wheel.uisHideWhenShow.size() == 1},
        {"AdsAlert", alert.originalClock && alert.movingClock && alert.targetClock && alert.secondTargetClock &&
                         alert.textAlert && alert.CooldownAlert && alert.Object().IsActive()},
        {"AdsPopupIngame", popup.btnNo && popup.btnReward && popup.textGold && popup.rewardWheel &&
                               popup.rewardWheel->viewport && popup.rewardWheelItemPrefab && !popup.values.empty()},
        {"UISetting", setting.btnSound && setting.imgSound && setting.tglSound && setting.btnMusic &&
                          setting.imgMusic && setting.tglMusic && setting.btnVibration && setting.imgVibration &&
                          setting.tglVibration && setting.sprMusic[0].texture && setting.sprMusic[1].texture},
        {"PowerUpButton", powerUpsWired},
        {"EyeChase", meta.eyeChase && meta.eyeChase->eye},
        {"PopupNoInternet", meta.noInternet && meta.noInternet->Object().IsActive()},
    };
    // The check is non-fatal, so one run reports every broken row.
    for (const Case& test : cases) EXPECT_TRUE(test.wired) << test.screen;

    // The break's coins reach the build spots' channel.
    int refreshed = 0;
    // The listener sits on the build spots' event while the raise goes through the popup's own
    // field, so a count of 1 proves that the two lead to the same channel. It captures a local by
    // reference and must be unregistered, under the same key, before the test returns.
    DefenceTemplates::UpdateRewardEvent().Register(data, [&refreshed] { ++refreshed; });
    popup.updateRewardEvent.Raise();
    DefenceTemplates::UpdateRewardEvent().Unregister(data);
    EXPECT_EQ(refreshed, 1);
}

// One walk through the popups in sequence. Each popup is closed before the next is opened, so a
// close button that fails also upsets the taps after it.
TEST_F(MetaRecipesTest, EachNamedButtonReachesItsHandler) {
    // From the lobby: the settings and the wheel open, and their close buttons close them.
    main.lobby->ActiveMainLobby();
    Step();
    Tap("UiMainLobby.btnSetting");
    EXPECT_TRUE(meta.setting->IsShow());
    // The setting is read first and compared with its opposite, so the test holds whether music
    // starts on or off.
    const bool music = data->GetMusicSetting();
    Tap("UISetting.btnMusic");
    EXPECT_EQ(data->GetMusicSetting(), !music);
    Tap("UISetting.btnClose");
    EXPECT_FALSE(meta.setting->IsShow());

    Tap("UiMainLobby.btnLuckySpin");
    // Fatal, since the spin and the close button below mean nothing while the wheel is shut.
    ASSERT_TRUE(meta.wheel->IsShow());
    EXPECT_FALSE(main.lobby->Object().IsActive());
    // Taken before the spin, because the reward may arrive at any moment until the wheel stops.
    // The later check asks for more gold than this, not for the slot's exact 10.
    const int gold = data->GetGold();
    Tap("LuckyWheel.btnFreeSpin");
    EXPECT_TRUE(meta.wheel->IsSpinning());
    // Half a second beyond the rotation time leaves room for the wheel to settle and pay before
    // the result is read.
    Run(LuckyWheel::TIME_ROTATE + 0.5);
    EXPECT_FALSE(meta.wheel->IsSpinning());
    EXPECT_GT(data->GetGold(), gold);
    Tap("LuckyWheel.btnClose");
    EXPECT_FALSE(meta.wheel->IsShow());
    EXPECT_TRUE(main.lobby->Object().IsActive());

    // The chests take keys.
    data->SetKey(3);
    meta.chestKey->Show(true, true);
    meta.chestKey->Init({});
    Step();
    // The suffix picks one of several buttons that share a field name, counting from 0, so this is
    // the first of the nine chests. Opening it costs one key: 3 becomes 2.
    Tap("ItemChest.btnChest#0");
    EXPECT_EQ(data->GetKey(), 2);
    Tap("PopupChestKey.btnClose");
    EXPECT_FALSE(meta.chestKey->IsShow());

    meta.rewardDialog->Show(true, true);
    meta.rewardDialog->Init({}, TypeDialogReward::LUCKY_WHEEL);
    Step();
    // A reward of the wheel's kind offers no video button, so claiming is the way out that the
    // next tap takes.
    EXPECT_FALSE(CanReach("PopupRewardEndGame.btnVideo"));
    Tap("PopupRewardEndGame.btnClaim");
    EXPECT_FALSE(meta.rewardDialog->IsShow());

    // Despite its name this is more than a query: it brings the data popup up, and the tap on the
    // agree button works without a separate Show.
    meta.gdpr->IsChecked();
    Step();
    Tap("PopupGDPR.btnAgree");
    EXPECT_FALSE(meta.gdpr->IsShow());
}

/// The same screens on a window of each size, landscape, 4:3 and portrait.
class MetaScreenSizesTest : public MetaRecipesTest, public testing::WithParamInterface<Vec2Int> {};

// The screens were built at 1280 x 720 and are resized here, so what is tested is that their
// anchors follow a change of window, not that they can be built for one.
TEST_P(MetaScreenSizesTest, KeepTheirButtonsApartOnTheScreenAndBigEnoughToTap) {
    Input::SetScreenSize(Vec2(GetParam()));
    // The counts and keys are set before a screen opens, so the hud and the chests are laid out
    // for a player who has something to spend.
    Quenda::Crandle::PowerUpData::SetEyeCount(2);
    Quenda::Crandle::PowerUpData::SetInvisibleCount(2);
    Quenda::Crandle::PowerUpData::SetSprintCount(2);
    data->SetKey(3);
    struct Case {
        const char* screen;
        std::function<void()> show;
        std::function<void()> hide;
    };
    // The lobby has an empty hide step, so nothing in this table takes it down before the later
    // screens open. The lambdas capture by reference and are used within this test alone.
    const Case cases[] = {
        {"lobby", [&] { main.lobby->ActiveMainLobby(); }, [] {}},
        {"settings", [&] { meta.setting->Open(); }, [&] { meta.setting->Close(); }},
        {"wheel", [&] { meta.wheel->Show(true, true); }, [&] { meta.wheel->Show(false, true); }},
        {"chests",
         [&] {
             meta.chestKey->Show(true, true);
             meta.chestKey->Init({});
         },
         [&] { meta.chestKey->Show(false, true); }},
        {"reward",
         [&] {
             meta.rewardDialog->Show(true, true);
             meta.rewardDialog->Init({}, TypeDialogReward::LUCKY_WHEEL);
         },
         [&] { meta.rewardDialog->Show(false, true); }},
        {"progress", [&] { meta.showRewards->Show(true, true); }, [&] { meta.showRewards->Show(false, true); }},
        {"data", [&] { meta.gdpr->IsChecked(); }, [&] { meta.gdpr->Show(false, true); }},
        {"break", [&] { meta.adsAlert->adsPopupIngame->Show(true, true); },
         [&] { meta.adsAlert->adsPopupIngame->Show(false, true); }},
        {"hud", [&] { main.hud->Show(true, true); }, [&] { main.hud->Show(false, true); }},
        {"levels", [&] { meta.levelChooser->Show(true, true); }, [&] { meta.levelChooser->Show(false, true); }},
    };
    for (const Case& test : cases) {
        test.show();
        // Past the opening tweens, and the break's reel to its stop.
        Run(2.5);
        // The label carries the screen and the size, such as "chests at 800x600", because one body
        // covers ten screens at each of four sizes.
        ExpectLaidOutForAFinger(fmt::format("{} at {}x{}", test.screen, GetParam().x, GetParam().y),
                                {"UiResources.earnCoinButton"});
        // Hidden before the next row, so that this screen's buttons are not measured against those
        // of the following one.
        test.hide();
        Step(2);
    }
}

// Three popups that offer a video share one arrangement of buttons, so a player finds the same
// choice in the same spot. The first popup sets the places and the other two are held to them.
TEST_P(MetaScreenSizesTest, TheOffersKeepTheirButtonsInOnePlace) {
    Input::SetScreenSize(Vec2(GetParam()));
    struct Offer {
        const char* popup;
        // The field name of the button that accepts the offer, which differs between the popups:
        // "hideButton" in one, "rewardCoinButton" in the other two.
        const char* take;
        std::function<void()> show;
        std::function<void()> hide;
    };
    const Offer offers[] = {
        {"PopupEarnCoin", "rewardCoinButton", [&] { meta.earnCoin->Show(100); }, [&] { meta.earnCoin->Hide(); }},
        {"NotEnoughCoinPopup", "rewardCoinButton", [&] { main.notEnoughCoin->Show(500); },
         [&] { main.notEnoughCoin->Hide(); }},
        {"PopupHide", "hideButton", [&] { meta.hideOffer->Show({}); }, [&] { meta.hideOffer->Hide(); }},
    };
    // The video button, "No thanks" and the close button, where the first offer has them.
    std::vector<Vec2> places;
    for (const Offer& offer : offers) {
        offer.show();
        Run(1);
        const std::string shot = fmt::format("{} at {}x{}", offer.popup, GetParam().x, GetParam().y);
        ExpectLaidOutForAFinger(shot, {"UiResources.earnCoinButton"});
        const std::string fields[] = {offer.take, "passButton", "closeButton"};
        for (size_t i = 0; i < std::size(fields); ++i) {
            const std::optional<Vec2> centre =
                UiSystem::ReachableButtonCenter(fmt::format("{}.{}", offer.popup, fields[i]));
            // Fatal, because the optional is dereferenced on the next lines.
            ASSERT_TRUE(centre) << shot << ": " << fields[i];
            // The list grows during the first offer alone. There i runs 0, 1, 2 while the size is
            // also 0, 1, 2, so each centre is stored and then compared with itself, at distance 0.
            // From the second offer on the size is 3, nothing is added, and a button may stray at
            // most 1 unit.
            if (places.size() <= i) places.push_back(*centre);
            EXPECT_LE(glm::distance(*centre, places[i]), 1.0f) << shot << ": " << fields[i];
        }
        offer.hide();
        Step(2);
    }
}

TEST_P(MetaScreenSizesTest, TheWheelsTitleStandsBesideItsPointer) {
    Input::SetScreenSize(Vec2(GetParam()));
    meta.wheel->Show(true, true);
    Run(1);
    // The layout is brought up to date by hand, since the rectangles read below are results of it.
    UiSystem::Layout();
    const Rect title = meta.wheel->Object().Find("title")->Get<RectTransform>()->CanvasRect();
    const Rect pointer = meta.wheel->Object().Find("pointer")->Get<RectTransform>()->CanvasRect();
    // Level with the pointer, within the title's own height, and clear of it on the right.
    EXPECT_LT(std::abs(title.Center().y - pointer.Center().y), title.height);
    // Compares the title's left edge with the pointer's right edge: with a pointer spanning 600 to
    // 640, the title has to start beyond 640.
    EXPECT_GT(title.x, pointer.Max().x);
    meta.wheel->Show(false, true);
}

// The three size tests run once per entry, twelve runs in total. The first size equals the
// fixture's own and serves as the unchanged case. Tests declared on the base fixture are not
// repeated here.
INSTANTIATE_TEST_SUITE_P(Sizes, MetaScreenSizesTest,
                         testing::Values(Vec2Int(1280, 720), Vec2Int(1920, 1080), Vec2Int(800, 600),
                                         Vec2Int(720, 1280)));

// Shows the cover fully, starts its fade and stops partway. The moment matters: both bounds are
// strict, so a change of the fade's length to 0.15 seconds or less would break this test without a
// fault in the cover.
TEST_F(MetaRecipesTest, TheLoadingCoverFadesOutWithAllItDraws) {
    LoadingUI& loading = *main.loading;
    loading.Object().SetActive(true);
    loading.ShowLoadingUI(true);
    Step();
    loading.ShowLoadingUI(false);
    Run(0.15);
    // Half way through the fade every piece of the cover lets the screen below show through.
    for (const Ref<Graphic>& drawn : loading.Object().GetAllInChildren<Graphic>()) {
        // A piece that vanishes at once fails the first check with alpha 0; one that is left out
        // of the fade fails the second with alpha 1.
        EXPECT_GT(drawn->color.a, 0) << drawn->Object().Name();
        EXPECT_LT(drawn->color.a, 1) << drawn->Object().Name() << " stays over the screen being uncovered";
    }
}

// The loading-ad card opens over the game dimmed, and over the loading cover between a level and the next, which it
// leaves as it is: the cover comes up with the card already open on a retry, and a dim over it turned it slate grey.
TEST_F(MetaRecipesTest, TheLoadingAdCardDimsTheGameButNotTheLoadingCover) {
    SceneObject& overlay = SdkPopups::LoadingAd();
    overlay.Get<Vorlen::FakePreloaderAd>()->Open();
    // The lobby gives the dim something to cover. Without a screen beneath, the raycast would not
    // show that the overlay wins over the game's own graphics.
    main.lobby->ActiveMainLobby();
    Step();
    // The corner lies outside the card and so meets the dim around it, while the middle of the
    // 1280 x 720 screen meets the card itself.
    const Vec2 corner{20, 20};
    const Vec2 middle{640, 360};
    // Casts anew at each call, so the same helper answers for the state before and after the cover
    // comes up.
    const auto onTop = [](Vec2 at) { return UiSystem::Raycast(at); };
    // A raycast can hit nothing, and the results are dereferenced below.
    ASSERT_TRUE(onTop(corner) && onTop(middle));
    EXPECT_TRUE(onTop(corner)->Object().IsUnder(overlay)) << "the lobby is left undimmed";
    EXPECT_TRUE(onTop(middle)->Object().IsUnder(overlay));

    main.loading->Object().SetActive(true);
    main.loading->ShowLoadingUI(true);
    Step();
    ASSERT_TRUE(onTop(corner) && onTop(middle));
    // Asks for the cover's own background and not merely for something outside the overlay, so
    // another graphic lying over the cover would fail too.
    EXPECT_EQ(onTop(corner), Ref<Graphic>(main.loading->background)) << "the cover is dimmed";
    EXPECT_TRUE(onTop(middle)->Object().IsUnder(overlay)) << "the card is under the cover";
}

// The names and emotes over the figures give way to the break banner while it counts down, as to the HUD's rows,
// and not once it is gone.
TEST_F(MetaRecipesTest, TheMarksOverTheFiguresGiveWayToTheBreakBannerWhileItCountsDown) {
    const Ref<SceneObject> banner = meta.adsAlert->CooldownAlert;
    ASSERT_TRUE(banner);
    const struct {
        const char* banner;
        bool shown;
    } cases[] = {
        {"counting down", true},
        {"gone", false},
    };
    for (const auto& c : cases) {
        banner->SetActive(c.shown);
        Step();
        // The object's own switch is not enough: under an inactive parent the banner would stay
        // hidden, and the check below would test the wrong state.
        ASSERT_EQ(banner->IsActiveInHierarchy(), c.shown) << c.banner;
        // The rectangle is in canvas units and the hud areas are asked in screen pixels, hence the
        // scale. At a scale of 1.5 a centre of (400, 300) becomes (600, 450), and the box tested
        // runs from (590, 440) to (610, 460).
        const Vec2 middle = banner->Get<RectTransform>()->CanvasRect().Center() * Canvas::Scale();
        EXPECT_EQ(HudAreas::StandAcross(middle - Vec2(10), middle + Vec2(10), 2), c.shown) << c.banner;
    }
}

// At the end of the countdown the clock flies from the banner to the middle of the screen, where the break opens,
// and on to beside the break's title; once the break closes it is back on the banner for the next.
TEST_F(MetaRecipesTest, TheBreaksClockFliesFromTheBannerToTheMiddleAndBesideTheTitle) {
    Quenda::AdsAlert& alert = *meta.adsAlert;
    const Ref<RectTransform> clock = alert.movingClock->Get<RectTransform>();
    // Lays out before each measurement, because the clock moves between calls, and gives the
    // distance between the two centres in canvas units.
    const auto at = [&](const Ref<SceneObject>& spot) {
        UiSystem::Layout();
        return glm::distance(clock->CanvasCenter(), spot->Get<RectTransform>()->CanvasCenter());
    };
    // Reference units: a tenth of the clock at rest.
    constexpr float kNear = 10;
    // The times add up, since each is run after the one before: 0, then just past the end of the
    // flight, then one second more. The extra 0.05 keeps the second stop from being measured a
    // frame before landing.
    const struct {
        const char* moment;
        double after;
        Ref<SceneObject> spot;
    } stops[] = {
        {"at rest", 0, alert.originalClock},
        {"the break opening", Quenda::AdsAlert::kFlightSeconds + 0.05, alert.targetClock},
        {"the break open", 1.0, alert.secondTargetClock},
    };
    alert.Play();
    for (const auto& stop : stops) {
        Run(stop.after);
        EXPECT_LT(at(stop.spot), kNear) << stop.moment;
    }
    EXPECT_TRUE(alert.adsPopupIngame->IsShow());
    alert.adsPopupIngame->Show(false, true);
    Step();
    // Must hold before the clock is switched on by hand below; otherwise that step would hide a
    // clock left showing after the break.
    ASSERT_FALSE(alert.movingClock->IsActive());
    // Hidden, it is laid out once it shows again, as at the next countdown.
    alert.movingClock->SetActive(true);
    EXPECT_LT(at(alert.originalClock), kNear) << "closed";
}

TEST_F(MetaRecipesTest, PowerUpButtonsKeepToTheRightEdge) {
    Quenda::Crandle::PowerUpData::SetEyeCount(2);
    Quenda::Crandle::PowerUpData::SetInvisibleCount(2);
    Quenda::Crandle::PowerUpData::SetSprintCount(2);
    main.hud->Show(true, true);
    Step(2);
    for (const char* name : {"UIGameplay.eyeButton", "UIGameplay.invisibleButton", "UIGameplay.runButton"}) {
        const std::optional<Vec2> at = UiSystem::ReachableButtonCenter(name);
        ASSERT_TRUE(at) << name;
        // 85% of the 1280 pixel width, so a button's centre has to lie beyond x = 1088.
        EXPECT_GT(at->x, 1280 * 0.85f) << name;
    }
}

TEST_F(MetaRecipesTest, TheRadarsMapReachesTheFarthestHidingPlace) {
    LevelManager& level = SceneObject::Create("level").Add<LevelManager>();
    // The characters start within 10 units of the origin and the chest stands at x = 70, so a map
    // framed on the starts alone would leave it out.
    for (const Vec3& start : {Vec3(-10, 0, -10), Vec3(10, 0, 10)}) level.characterPositions.push_back({start});
    const Vec3 far{70, 0, -5};
    WorldTemplates::HideChest().Spawn(far);
    // Runs after the chest is spawned. The level is not told about the chest, so the capture has
    // to find it in the scene.
    MetaScreenRecipes::CaptureRadarMap(level);
    const Ref<SceneObject> eye = level.Object().Find("MapCamera");
    ASSERT_TRUE(eye && eye->Get<Camera>());
    // Viewport coordinates run from 0 to 1 across the picture: 0.97 is inside, 1.2 is off the map.
    const Vec3 seen = eye->Get<Camera>()->WorldToViewportPoint(far);
    EXPECT_TRUE(seen.x > 0 && seen.x < 1 && seen.y > 0 && seen.y < 1) << seen.x << ", " << seen.y;
}

// Captures a level, destroys it and captures a second one, then compares the pictures. Reuse needs
// both the same plan and a picture that was really drawn; each of the last two rows takes one of
// these away.
TEST_F(MetaRecipesTest, TheRadarsMapIsDrawnOnceForAHouseAndItsFloorPlan) {
    struct Case {
        const char* name;
        bool samePlan;
        bool drawnBefore;
        bool keepsThePicture;
    };
    const Case cases[] = {
        {"the same plan again", true, true, true},
        {"the same plan, its picture never drawn", true, false, false},
        {"another floor plan", false, true, false},
    };
    // Builds a level whose plan is set by its second start position, and returns an empty camera
    // reference when the capture made no map camera.
    const auto capture = [](Vec3 far) {
        LevelManager& level = SceneObject::Create("level").Add<LevelManager>();
        for (const Vec3& start : {Vec3(-10, 0, -10), far}) level.characterPositions.push_back({start});
        MetaScreenRecipes::CaptureRadarMap(level);
        const Ref<SceneObject> eye = level.Object().Find("MapCamera");
        return std::pair{Ref<LevelManager>(level), eye ? eye->Get<Camera>() : Ref<Camera>()};
    };
    float along = 10;
    for (const Case& c : cases) {
        // Each case starts from a plan of its own, which no case before it kept.
        const Vec3 plan{10, 0, along += 5};
        const auto [first, firstEye] = capture(plan);
        ASSERT_TRUE(firstEye && firstEye->targetTexture) << c.name;
        // Holding the picture here keeps it alive after its level is gone. Its address therefore
        // cannot be taken by a new texture, and the pointer comparison below stays meaningful.
        const std::shared_ptr<RenderTexture> picture = firstEye->targetTexture;
        // Putting a blank image of the same size into the texture marks it as drawn without
        // rendering a frame.
        if (c.drawnBefore) picture->Replace(Image(picture->Width(), picture->Height()));
        // Destroyed at once, not at the end of the frame, so that the second capture does not find
        // two levels in the scene.
        first->Object().DestroyNow();
        // For another plan the far start moves 20 along x. In the last case along is 25, so (10,
        // 0, 25) becomes (30, 0, 25), which no earlier case used.
        const auto [second, eye] = capture(c.samePlan ? plan : plan + Vec3(20, 0, 0));
        ASSERT_TRUE(eye && eye->targetTexture) << c.name;
        EXPECT_EQ(eye->targetTexture == picture, c.keepsThePicture) << c.name;
        // A kept picture is not drawn again.
        if (c.keepsThePicture) {
            EXPECT_FALSE(eye->Enabled()) << c.name;
        }
        second->Object().DestroyNow();
    }
}

}  // namespace
