#include "content/boot/BootScene.h"

#include "content/boot/ContentWarmer.h"
#include "content/boot/SdkPopups.h"
#include "content/boot/SplashArt.h"
#include "content/sounds/CharacterVoices.h"
#include "content/sounds/Music.h"
#include "content/sounds/SoundTable.h"
#include "core/sound/SoundData.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/KitSprites.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiKit.h"
#include "engine/ui/UiSystem.h"
#include "services/ads/AdManager.h"
#include "services/ads/IronSourceController.h"
#include "services/analytics/AdjustAnalyticsRevenue.h"
#include "services/analytics/AnalyticAdTracker.h"
#include "services/analytics/AnalyticDayTracker.h"
#include "services/analytics/AnalyticsDefault.h"
#include "services/analytics/AnalyticsSessionTimeTracker.h"
#include "services/boot/Splash.h"
#include "services/connectivity/InternetChecker.h"
#include "services/notifications/NotificationManager.h"

namespace BootScene {

namespace {

/// Above the screens of the master scene while it comes in; below the services' popups and the ads.
constexpr int kSplashOrder = 20000;
/// Real seconds of the bar's run.
constexpr float kLoadingSeconds = 5;

/// A soft light spot on the splash's ground.
void Glow(SceneObject& canvas, Vec2 at, float size, float alpha) {
    RectTransform& spot = UiSystem::AddElement(canvas, "Glow");
    spot.Place({0.5f, 0.5f}, at, Vec2(size));
    spot.Object().Add<UiImage>(KitSprites::Disk()).color = Color{1, 1, 1, alpha};
}

void BuildSplash() {
    SceneObject& canvas = UiSystem::CreateCanvas("Splash", kSplashOrder);
    CanvasGroup& group = canvas.Add<CanvasGroup>();

    RectTransform& ground = UiSystem::AddElement(canvas, "Ground");
    ground.Stretch();
    // The splash takes every touch, so nothing of the scene coming in behind it is pressed early.
    ground.Object().Add<UiImage>().color = UiKit::kMint;
    Glow(canvas, {-700, 330}, 520, 0.18f);
    Glow(canvas, {760, -260}, 640, 0.14f);
    Glow(canvas, {520, 380}, 220, 0.2f);
    Glow(canvas, {-620, -380}, 260, 0.16f);

    Label& title = UiKit::Title(canvas, "Title", "Tiptoe", 170);
    title.Rect()->Place({0.5f, 1}, {0, -40}, {1200, 240});
    title.color = UiKit::kYellow;

    RectTransform& picture = UiSystem::AddElement(canvas, "Picture");
    picture.Place({0.5f, 0.5f}, {0, 30}, {SplashArt::kTitleWidth, SplashArt::kTitleHeight});
    UiImage& art = picture.Object().Add<UiImage>(SplashArt::Title());
    art.preserveAspect = true;

    const Vec2 barSize(SplashArt::kBarWidth, SplashArt::kBarHeight);
    RectTransform& track = UiSystem::AddElement(canvas, "LoadingTrack");
    track.Place({0.5f, 0}, {0, 150}, barSize + Vec2(16));
    UiImage& trackImage = track.Object().Add<UiImage>(KitSprites::Bar(), UiImage::Type::Sliced);
    trackImage.color = Color::Hex(0x3A2238, 0.35f);
    RectTransform& fill = UiSystem::AddElement(track.Object(), "LoadingFill");
    fill.Place({0.5f, 0.5f}, {0, 0}, barSize);
    UiImage& bar = fill.Object().Add<UiImage>(SplashArt::BarFill(), UiImage::Type::Filled);
    bar.fillMethod = UiImage::FillMethod::Horizontal;
    bar.fillAmount = 0;

    Label& loading = UiKit::Text(canvas, "Loading", "Loading...", 44, {600, 70});
    loading.Rect()->Place({0.5f, 0}, {0, 70}, {600, 70});

    Vorlen::Splash& splash = canvas.Add<Vorlen::Splash>();
    splash.group = &group;
    splash.imgLoading = &bar;
    splash.timeLoading = kLoadingSeconds;
}

/// Reminders to come back, pushed three days on at every start.
std::vector<std::shared_ptr<Vorlen::Notification>> Reminders() {
    auto missed = std::make_shared<Vorlen::Notification>();
    missed->id = 10000;
    missed->channelId = "reminders";
    missed->channelName = "Reminders";
    missed->data = {
        {"Shh... the thieves are back!", {"Your baby needs a new hiding place.", "Tiptoe in and keep the house safe!"}},
        {"Hide and seek?", {"The babies are waiting for you to play.", "Come and find a toy gun!"}}};
    missed->fireTime.useFixedDate = false;
    missed->fireTime.hour = 24;
    return {missed};
}

/// The master scene's sound table, its costliest part: made ahead, the hand-over does not hold the splash still
/// for most of a second. Each loop takes a frame of its own, the longest when the bar has all but stopped.
std::vector<std::function<void()>> SoundWarmUps() {
    return {
        [] {
            CharacterVoices::Baby();
            CharacterVoices::Daddy();
            CharacterVoices::Mommy();
            Music::OpeningSting();
        },
        [] { Music::TiptoeLoop(); },
        [] { Music::ScamperLoop(); },
        [] { Music::LobbyLoop(); },
        [] {
            // The effects and the rides: the rest of the table, left behind on a scratch object.
            SceneObject& scratch = SceneObject::Create("SoundWarmUp");
            scratch.SetActive(false);
            FillSoundTable(scratch.Add<SoundData>());
            scratch.DestroyNow();
        },
    };
}

}  // namespace

SceneObject& BuildServices() {
    // The ad front end keeps its object for the run, and with it all that hangs under it.
    SceneObject& ads = SceneObject::Create("AdManager");
    ads.AddChild("IronSource").Add<IronSourceController>();
    SceneObject& analytics = ads.AddChild("Analytics");
    analytics.AddChild("AdjustRevenue").Add<Vorlen::AdjustAnalyticsRevenue>();
    analytics.Add<Vorlen::AnalyticsDefault>();
    Vorlen::AdManager& front = ads.Add<Vorlen::AdManager>();

    SceneObject& trackers = ads.AddChild("Trackers");
    trackers.AddChild("Day").Add<Vorlen::AnalyticDayTracker>();
    trackers.AddChild("SessionTime").Add<Vorlen::AnalyticsSessionTimeTracker>();
    trackers.AddChild("Interstitial").Add<Vorlen::AnalyticInterstitialTracker>().adClosed = &front.OnClosed;
    trackers.AddChild("Reward").Add<Vorlen::AnalyticRewardTracker>().adClosed = &front.OnClosed;
    ads.AddChild("Notifications").Add<Vorlen::NotificationManager>().notifications = Reminders();
    SdkPopups::MessageBox(ads);

    SceneObject::Create("InternetChecker").Add<Vorlen::InternetChecker>();
    SdkPopups::NoVideo();
    SdkPopups::NoInternet();
    SdkPopups::LoadingAd();
    return ads;
}

void Build(Scene&, std::vector<std::function<void()>> warmUps) {
    BuildServices();
    BuildSplash();
    std::vector<std::function<void()>> jobs = std::move(warmUps);
    for (std::function<void()>& job : SoundWarmUps()) jobs.push_back(std::move(job));
    SceneObject::Create("ContentWarmer").Add<ContentWarmer>().jobs = std::move(jobs);
}

}  // namespace BootScene
