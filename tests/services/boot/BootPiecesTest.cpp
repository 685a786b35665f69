/*
 * Checks three small pieces of the boot scene: the loading overlay, the spinning icon and the
 * panel that prints ad events to a label. The overlay and the spinner need just a scene object and
 * the game clock. The panel reads its ads through the ad front end, so its tests boot that first
 * or build a reduced one by hand. Tests that change the time scale set it back to 1 at the end,
 * because the scale is global.
 */
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiSystem.h"
#include "services/ads/AdsFixture.h"
#include "services/ads/VorlenConnector.h"
#include "services/boot/AdsCanvas.h"
#include "services/boot/FakePreloaderAd.h"
#include "services/boot/Spinner.h"

using namespace Vorlen;

namespace {

TEST_F(AdsTest, TheLoadingOverlayStartsHiddenAndOpensForItsTimeInGameTime) {
    SceneObject& object = UiSystem::CreateCanvas("Overlay");
    FakePreloaderAd& overlay = object.Add<FakePreloaderAd>();
    Step();
    EXPECT_FALSE(object.IsActive());
    // Starting the overlay also registers it with the connector, although its object is now
    // inactive.
    EXPECT_EQ(VorlenConnector::FakePreloaderAd().Get(), &overlay);

    struct Case {
        float timeScale;
        double doneAfter;
    };
    // The overlay counts game time, so 0.3 s at half speed takes 0.6 s. Each case looks 0.05 s
    // before and 0.05 s after its end, for example at 0.55 s and 0.65 s.
    for (const Case c : {Case{1, 0.3}, Case{0.5f, 0.6}}) {
        Time::SetScale(c.timeScale);
        std::vector<std::string> happened;
        overlay.Closed().Subscribe(&overlay, [&happened] { happened.push_back("closed"); });
        // The callback notes whether the object is still active, which proves that it runs before
        // the overlay hides and before Closed is raised.
        overlay.OpenFor(0.3f, {&overlay, [&happened, &object] {
                                   happened.push_back(object.IsActive() ? "done while open" : "done after close");
                               }});
        EXPECT_TRUE(object.IsActive());
        Run(c.doneAfter - 0.05);
        EXPECT_TRUE(happened.empty()) << "time scale " << c.timeScale;
        Run(0.1);
        EXPECT_EQ(happened, (std::vector<std::string>{"done while open", "closed"})) << "time scale " << c.timeScale;
        EXPECT_FALSE(object.IsActive());
        // The subscriber holds a reference to this pass's happened list, so it has to go before
        // the list does.
        overlay.Closed().Unsubscribe(&overlay);
    }
    Time::SetScale(1);
}

TEST_F(AdsTest, TheSpinnerTurnsAtItsSpeedInGameTime) {
    SceneObject& icon = SceneObject::Create("Icon");
    icon.SetEuler({0, 10, 0});
    icon.Add<Spinner>();
    Step();
    const float before = icon.Euler().y;
    Run(0.5);
    // Sixty degrees in half a second is 120 degrees per second. From 10 degrees the angle ends
    // near 70, so it never wraps and the plain difference is valid.
    EXPECT_NEAR(icon.Euler().y - before, 60, 0.5f);
    // At scale 0 game time stands still, so another half second adds no turn.
    Time::SetScale(0);
    Run(0.5);
    EXPECT_NEAR(icon.Euler().y - before, 60, 0.5f);
    Time::SetScale(1);
}

/// The panel over a booted front end, with its log label.
class AdsCanvasTest : public AdsTest {
protected:
    // The label is assigned before the Step, so the panel has it from its first frame.
    AdsCanvas& MakePanel() {
        SceneObject& canvas = UiSystem::CreateCanvas("AdsCanvas");
        RectTransform& text = UiSystem::AddElement(canvas, "Text");
        AdsCanvas& panel = canvas.Add<AdsCanvas>();
        panel.text = &text.Object().Add<Label>();
        Step();
        return panel;
    }
};

TEST_F(AdsCanvasTest, ACappedInterstitialPrintsFailedClosedAndCappedNewestFirst) {
    Boot();
    AdsCanvas& panel = MakePanel();
    ASSERT_TRUE(VorlenConnector::LevelData());
    EXPECT_EQ(VorlenConnector::LevelData()->Level(), 1);

    // Capping holds interstitials back for the first 35 s of the run.
    panel.ShowInter();
    // Built right after the call with no frame in between, so the remaining seconds match those
    // the panel printed.
    const std::string capped =
        fmt::format("Interstitial is capped, {} seconds remaining", AdManager::Instance()->GetCappedTime());
    // New entries go on top, so from the bottom up this reads failed, closed, capped.
    EXPECT_EQ(panel.text->text,
              capped + "\n----\nInterstitial closed event\n----\nInterstitial show failed event\n----\n");
    EXPECT_EQ(Screen().Showing(), std::nullopt);
}

TEST_F(AdsCanvasTest, ARewardedVideoPrintsItsRewardOnceAndLandscapeHasNoCollapsibleBanner) {
    Boot();
    AdsCanvas& panel = MakePanel();
    panel.ShowReward();
    Step(2);
    ASSERT_EQ(Screen().Showing(), AdCard::Rewarded);
    WatchAndClose(AdScreen::kRewardAfter);
    Run(0.5);
    // Paid once, stamped with the local date and time.
    const std::string& text = panel.text->text;
    const std::string prefix = "Rewarded at ";
    const std::string suffix = "\n----\n";
    ASSERT_TRUE(text.starts_with(prefix) && text.ends_with(suffix)) << text;
    // Whatever lies between the prefix and the final separator must be one date. A second reward
    // entry would leave extra text there.
    EXPECT_TRUE(Moment::Parse(text.substr(prefix.size(), text.size() - prefix.size() - suffix.size()))) << text;

    panel.text->text.clear();
    for (int toggle = 0; toggle < 2; ++toggle) panel.ToggleBanner();
    EXPECT_EQ(panel.text->text, "Collapsible is not supported!\n----\nCollapsible is not supported!\n----\n");
    // The refused collapsible banner does not keep the ordinary one away: it is showing after two
    // toggles.
    EXPECT_TRUE(Screen().BannerShown());
}

TEST_F(AdsCanvasTest, WithoutTheAppOpenBackEndThePanelRegistersNoLevel) {
    Input::SetScreenSize({1280, 720});
    SceneObject& object = SceneObject::Create("Ads");
    object.AddChild("Mediation").Add<IronSourceController>();
    // Switched off before the first Step, so the front end starts without it.
    object.Add<AdManager>().shouldInitializeAdmob = false;
    Step();
    MakePanel();
    EXPECT_FALSE(VorlenConnector::LevelData());
}

}  // namespace
