/*
 * Runs the splash from the boot scene to the hand-over to the master scene. LoadBoot registers
 * both scenes, loads the boot scene with a chosen ad outcome and keeps handles to the splash. Two
 * things can trigger the hand-over: the close of the first app-open ad, or the loading bar
 * reaching its end after five seconds. The tests shift the moment of consent, and with it the
 * moment the ad loads, to show that whichever comes first hands over and the other changes
 * nothing.
 */
#include "services/boot/Splash.h"

#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSystem.h"
#include "platform/AppVersion.h"
#include "services/ads/AdsFixture.h"
#include "services/analytics/AnalyticsDataHandler.h"

using namespace Vorlen;

namespace {

/// Counts the master scenes that came up.
class MasterMarker : public Component {
public:
    // Static, because the marker objects are made inside the scene and the test has no handle to
    // them. LoadBoot sets it back to zero.
    static inline int created = 0;
    void OnCreated() override { ++created; }
};

/// A boot scene of the ad services and the splash over a master scene that only counts its arrivals.
class SplashTest : public AdsTest {
protected:
    void LoadBoot(AdFill fill) {
        Input::SetScreenSize({1280, 720});
        // Set before the boot scene loads, so the ads it requests already meet this outcome.
        Screen().SetFill(fill);
        MasterMarker::created = 0;
        StartAnalytics();
        Scenes::AddToBuild("boot", [this](Scene&) {
            SceneObject& ads = SceneObject::Create("Ads");
            ads.AddChild("Mediation").Add<IronSourceController>();
            ads.Add<AdManager>();
            SceneObject& canvas = UiSystem::CreateCanvas("Splash", 100);
            Splash& made = canvas.Add<Splash>();
            made.group = &canvas.Add<CanvasGroup>();
            RectTransform& bar = UiSystem::AddElement(canvas, "Bar");
            made.imgLoading = &bar.Object().Add<UiImage>();
            made.imgLoading->fillAmount = 0;
            splash = made;
        });
        Scenes::AddToBuild("master", [](Scene& scene) { scene.AddRoot("Game").Add<MasterMarker>(); });
        // Index 0 is the boot scene because it was added first, so the order of the two AddToBuild
        // calls matters.
        Scenes::Load(0);
        Step(3);
        ASSERT_TRUE(splash);
        bar = splash->imgLoading.Get();
        canvas = &splash->Object();
    }

    static bool IsOpen(const char* name) {
        for (const Ref<Scene>& scene : Scenes::Open()) {
            if (scene->Name() == name) return true;
        }
        return false;
    }

    // Counts log lines, so a second hand-over would show even if it had no other effect.
    static int HandOvers() { return Log::CountRecent("Handing over to the master scene"); }

    /// Handed over once, the boot scene gone and the splash faded away and destroyed.
    void ExpectHandedOverOnce() {
        EXPECT_EQ(HandOvers(), 1);
        EXPECT_EQ(MasterMarker::created, 1);
        EXPECT_TRUE(IsOpen("master"));
        EXPECT_FALSE(IsOpen("boot"));
        EXPECT_FALSE(canvas);
        EXPECT_TRUE(AdManager::Instance()) << "the ad front end stays for the run";
    }

    Ref<Splash> splash;
    // A plain pointer into the splash. Read it only while the splash is alive, which ends soon
    // after the hand-over.
    UiImage* bar = nullptr;
    // Turns false once the object is destroyed, which is how ExpectHandedOverOnce sees that the
    // splash is gone.
    Ref<SceneObject> canvas;
};

TEST_F(SplashTest, AnEarlyAppOpenCloseCutsTheBarShortAndHandsOverOnce) {
    LoadBoot(AdFill::Fill);
    EXPECT_EQ(MasterMarker::created, 0) << "the master scene waits for the hand-over";
    ASSERT_TRUE(Consent().IsFormUp());
    Consent().Accept();
    Run(0.3);
    ASSERT_EQ(Screen().Showing(), AdCard::AppOpen) << "the first app-open ad shows as soon as it has loaded";
    WatchAndClose();
    // The close came long before the five seconds were up, so the bar had not finished its own
    // run.
    EXPECT_LT(bar->fillAmount, Splash::kBarRunEnd);
    Step(3);
    EXPECT_EQ(MasterMarker::created, 1);
    Run(0.15);
    EXPECT_FLOAT_EQ(bar->fillAmount, 1) << "the hand-over fills the bar in 0.1 s";
    Run(0.5);
    ExpectHandedOverOnce();

    // The bar's own end would have come at 5 s; it was stopped, and starts nothing.
    Run(5);
    // Repeats the check after the bar's own end would have passed, to catch a late second
    // hand-over.
    ExpectHandedOverOnce();
    EXPECT_EQ(Faults::Count(), 0);
}

TEST_F(SplashTest, WithoutAnAppOpenAdTheBarsEndHandsOverAfterFiveSeconds) {
    // Having no ad and failing to load one must look the same to the splash: nothing shows and the
    // bar decides.
    for (const AdFill fill : {AdFill::NoFill, AdFill::Fail}) {
        NewRun();
        LoadBoot(fill);
        Consent().Accept();
        // Looks on both sides of the five seconds: none at 4.8 s, one at 5.1 s.
        Run(4.8);
        EXPECT_EQ(HandOvers(), 0);
        EXPECT_GT(bar->fillAmount, 0.85f);
        EXPECT_EQ(Screen().Showing(), std::nullopt);
        Run(0.3);
        EXPECT_EQ(HandOvers(), 1);
        Run(1);
        ExpectHandedOverOnce();
    }
}

TEST_F(SplashTest, AnAppOpenAdThatClosesDuringTheHandOverChangesNothing) {
    LoadBoot(AdFill::Fill);
    // Answered late: the card loads as the bar ends and shows during the hand-over.
    Run(4.9);
    Consent().Accept();
    Run(0.2);
    EXPECT_EQ(HandOvers(), 1);
    ASSERT_EQ(Screen().Showing(), AdCard::AppOpen);
    WatchAndClose();
    Run(1);
    ExpectHandedOverOnce();
}

TEST_F(SplashTest, AnAppOpenAdThatLoadsAfterTheHandOverIsNotShown) {
    LoadBoot(AdFill::Fill);
    // Long enough for the bar's five seconds and the fade, so the splash is gone before consent
    // lets the ad load.
    Run(6.5);
    ExpectHandedOverOnce();
    Consent().Accept();
    Run(1);
    EXPECT_EQ(Screen().Showing(), std::nullopt);
}

TEST_F(SplashTest, TheFirstRunWritesDownTheVersionItWasInstalledAt) {
    // Shows that the version checked below is written during LoadBoot.
    EXPECT_FALSE(KeyValueStore::Current().Has(AnalyticsDataHandler::kFirstVersion));
    LoadBoot(AdFill::NoFill);
    EXPECT_EQ(KeyValueStore::Current().GetString(AnalyticsDataHandler::kFirstVersion, ""), AppVersion());

    // A later run keeps what the first one wrote.
    KeyValueStore::Current().SetString(AnalyticsDataHandler::kFirstVersion, "0.9.0");
    Step();
    NewRun();
    LoadBoot(AdFill::NoFill);
    EXPECT_EQ(AnalyticsDataHandler::FirstVersion(), "0.9.0");
}

}  // namespace
