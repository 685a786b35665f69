/*
 * Tests the shared screen base and three overlays, the waiting blocker, the loading cover and the
 * coin popup, on a bare canvas without the game's scenes. The base tests build small screens whose
 * callbacks count openings and closings, then call Show with different flags and histories. The
 * overlays are built by hand with just the widgets they need and are driven through their event
 * channels or their own methods, with time stepped to see timers and fades end.
 */
#include "core/progress/PlayerDataManager.h"
#include "core/wallet/Profile.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiFixture.h"
#include "engine/ui/UiImage.h"
#include "screens/base/LoadingUI.h"
#include "screens/base/NotEnoughCoinPopup.h"
#include "screens/base/UICanvas.h"
#include "screens/base/WaitingCanvas.h"

namespace {

class UICanvasTest : public UiTest {
protected:
    // The counters belong to the fixture, so they add up over all the screens a test makes. The
    // close callback also notes whether its screen was still active, which is how a test can tell
    // the order of callback and hiding.
    UICanvas& Screen(const char* name) {
        RectTransform& rect = UiSystem::AddElement(*canvas, name);
        rect.Stretch();
        UICanvas& screen = rect.Object().Add<UICanvas>();
        screen.ActionOpen = {&screen, [this] { ++opened; }};
        screen.ActionClose = {&screen, [this, &screen] {
                                  ++closed;
                                  activeWhenClosing = screen.Object().IsActive();
                              }};
        return screen;
    }

    int opened = 0;
    int closed = 0;
    bool activeWhenClosing = false;
};

TEST_F(UICanvasTest, ShowsOnceAndBringsARepeatedShowToTheFront) {
    UICanvas& first = Screen("first");
    first.Object().SetActive(false);
    Screen("second");
    first.Show(true, true);
    EXPECT_TRUE(first.Object().IsActive());
    // Siblings count from 0 and the last one is drawn in front, so the front is index 1 with two
    // screens and 2 once a third is added.
    EXPECT_EQ(first.Object().SiblingIndex(), 1);
    EXPECT_EQ(opened, 1);

    Screen("third");
    first.Show(true, true);
    EXPECT_EQ(first.Object().SiblingIndex(), 2) << "a repeated show comes to the front";
    EXPECT_EQ(opened, 1) << "and runs no callback";

    first.Show(false, true);
    EXPECT_FALSE(first.Object().IsActive());
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(activeWhenClosing) << "the close callback runs before the screen goes";
    first.Show(false, true);
    EXPECT_EQ(closed, 1);
}

TEST_F(UICanvasTest, HidingANeverShownScreenLeavesItUp) {
    UICanvas& screen = Screen("screen");
    // The object is active but was never opened through Show. A hide goes by what Show has done
    // and not by the object's active state, so there is nothing to close.
    screen.Show(false, true);
    EXPECT_TRUE(screen.Object().IsActive());
    EXPECT_EQ(closed, 0);
}

TEST_F(UICanvasTest, DestroysOnCloseOnlyWhenNotToldToDisable) {
    struct Case {
        bool destroy;
        bool disable;
        bool destroyed;
    };
    // Disabling wins when both flags are set. With neither set the screen still goes inactive, and
    // the object is kept.
    for (const Case c : {Case{false, false, false}, Case{true, true, false}, Case{true, false, true}}) {
        UICanvas& screen = Screen("screen");
        screen.isDestroyWhenClosed = c.destroy;
        screen.isDisableWhenClosed = c.disable;
        // The Ref can still be asked after the object is destroyed, while the plain reference to
        // the screen must not be used once it has closed.
        const Ref<SceneObject> object = screen.Object();
        screen.Show(true, true);
        screen.Show(false, true);
        Step();
        EXPECT_EQ(!object, c.destroyed) << c.destroy << c.disable;
        if (object) {
            EXPECT_FALSE(object->IsActive());
        }
    }
}

TEST_F(UICanvasTest, WaitingBlockerHidesAtTheLastTimeOut) {
    SceneObject& root = UiSystem::CreateCanvas("waiting");
    WaitingCanvas& waiting = root.Add<WaitingCanvas>();
    EXPECT_FALSE(root.IsActive()) << "it starts hidden";
    // The first callback adds 1 and the second 10, so the final 10 proves that the second ran once
    // and the first never did. The first timer would have ended at 2 seconds; the second starts at
    // 1 and ends at 3, so the blocker is up at 2.5 and gone at 3.1.
    int timeOuts = 0;
    waiting.Show(
        "", [&] { ++timeOuts; }, 2);
    Run(1);
    waiting.Show(
        "", [&] { timeOuts += 10; }, 2);
    Run(1.5);
    EXPECT_TRUE(root.IsActive()) << "the second show replaced the first timer";
    EXPECT_EQ(timeOuts, 0);
    Run(0.6);
    EXPECT_FALSE(waiting.isShow());
    EXPECT_FALSE(root.IsActive());
    EXPECT_EQ(timeOuts, 10);
}

TEST_F(UICanvasTest, LoadingCoverIsUpAtOnceAndFadesOutWithItsIcons) {
    SceneObject& root = UiSystem::AddElement(*canvas, "loading").Object();
    LoadingUI& loading = root.Add<LoadingUI>();
    loading.background = UiSystem::AddElement(root, "background").Object().Add<UiImage>();
    loading.loadingIcons = {UiSystem::AddElement(root, "icon").Object().Add<UiImage>()};
    Step();
    // The second round checks that the cover can fade again after it has gone inactive and come
    // back.
    for (int round = 0; round < 2; ++round) {
        loading.loadingEvent.Raise(false);
        Run(0.15);
        EXPECT_TRUE(root.IsActive()) << "it fades out before it goes";
        EXPECT_GT(loading.background->color.a, 0);
        EXPECT_LT(loading.background->color.a, 1);
        Run(0.2);
        EXPECT_FALSE(root.IsActive());
        EXPECT_FLOAT_EQ(loading.loadingIcons[0]->color.a, 0);

        // The cover is inactive here, so it has to keep listening to its channel while hidden or
        // nothing could bring it back.
        loading.loadingEvent.Raise(true);
        Step();
        EXPECT_TRUE(root.IsActive());
        EXPECT_FLOAT_EQ(loading.background->color.a, 1) << "up at full cover at once";
        EXPECT_FLOAT_EQ(loading.loadingIcons[0]->color.a, 1);
    }
}

TEST_F(UICanvasTest, NotEnoughCoinPopupPaysWhatItWasOpenedWithForEveryVideo) {
    SceneObject& root = UiSystem::AddElement(*canvas, "notEnoughCoin").Object();
    // This fixture boots no game, so the player's data manager is made by hand before the popup
    // pays anything.
    SceneObject::Create("PlayerDataManager").Add<PlayerDataManager>();
    NotEnoughCoinPopup& popup = root.Add<NotEnoughCoinPopup>();
    popup.coinText = UiSystem::AddElement(root, "coins").Object().Add<Label>();
    Step();
    EXPECT_FALSE(root.IsActive()) << "it waits for its channel";
    const int start = Profile().GetGold();
    int paid = 0;
    // The smaller amount comes second, so a popup that kept the first 500 would overpay. The
    // wallet gains 1000 in the first opening and 200 in the second.
    for (const int coins : {500, 100}) {
        popup.notEnoughCoinEvent.Raise(coins);
        EXPECT_TRUE(root.IsActive());
        EXPECT_EQ(popup.coinText->text, fmt::format("${0}", coins));
        popup.Reward();
        popup.Reward();
        paid += 2 * coins;
        EXPECT_EQ(Profile().GetGold(), start + paid) << "each video of one opening pays";
        EXPECT_TRUE(root.IsActive()) << "the player closes it";
        popup.Hide();
    }
}

}  // namespace
