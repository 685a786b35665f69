/*
 * Drives the UiController's openers on screens booted by the fixture and reads the result from the
 * screens themselves. The first test covers openers and on/off switches, the second the loading
 * cover, whose opacity is followed through a full fade in, a fade out and an interrupted one.
 */
#include "core/flow/UiController.h"
#include "engine/ui/UiImage.h"
#include "screens/ScreensWorld.h"
#include "screens/end/UiLose.h"
#include "screens/start/BackpackUI.h"
#include "screens/start/UiShowRole.h"

namespace {

/// The hub's openers that only editor wiring calls, on the master scene's own screens.
class UiHubTest : public ScreensWorld {
protected:
    UiHubTest() {
        BootWithScreens();
        hub = UiController::Instance();
    }

    Ref<UiController> hub;
};

TEST_F(UiHubTest, TheOpenersShowTheirScreensAndSwitchTheirOverlays) {
    ASSERT_TRUE(hub);
    hub->OpenUiLose();
    EXPECT_TRUE(screens.lose->IsShow());
    hub->OpenUiShowRole();
    EXPECT_TRUE(screens.showRole->IsShow());
    hub->ShowBackpack();
    EXPECT_TRUE(screens.backpack->IsShow());
    Step();
    EXPECT_TRUE(screens.backpack->Object().IsActive());

    // On, off and on again, so both directions are seen whatever state the overlay started in.
    for (const bool on : {true, false, true}) {
        hub->ActiveTutorial(on);
        EXPECT_EQ(screens.tutorial->IsActive(), on);
    }

    SceneObject& notice = SceneObject::Create("PopupNotiNoInternet");
    notice.SetActive(false);
    hub->PopupNotiNoInternet = &notice;
    // Each value is given twice, so the call must set the state and not toggle it.
    for (const bool on : {true, true, false, false}) {
        hub->ActivePopupNotiNoInternet(on);
        EXPECT_EQ(notice.IsActive(), on);
    }
}

TEST_F(UiHubTest, TheLoadingCoverFadesInQuicklyAndOutFromWhereverItStands) {
    UiImage& cover = UiSystem::AddElement(*screens.canvas, "LoadingImg").Object().Add<UiImage>();
    // Starts clear, so the full opacity below can only come from the fade.
    cover.color.a = 0;
    hub->LoadingImg = cover;
    hub->OpenLoading(true);
    Run(UiController::kLoadingInSeconds + 0.05);
    EXPECT_FLOAT_EQ(cover.color.a, 1);

    hub->OpenLoading(false);
    Run(UiController::kLoadingOutSeconds / 2);
    const float halfway = cover.color.a;
    // An even fade would stand at 0.5 here. The wide bounds allow for another curve but rule out a
    // jump to either end.
    EXPECT_GT(halfway, 0.2f);
    EXPECT_LT(halfway, 0.95f);
    hub->OpenLoading(true);
    hub->OpenLoading(false);
    Run(0.05);
    EXPECT_LE(cover.color.a, halfway) << "the first fade is cancelled, and the second starts from where it stood";
    Run(UiController::kLoadingOutSeconds);
    EXPECT_FLOAT_EQ(cover.color.a, 0);
}

}  // namespace
