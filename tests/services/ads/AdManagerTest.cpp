/*
 * Runs the ad front end over local ad cards and checks what a caller gets back: the status, the
 * callbacks, the raised events and the recorded analytics. A test boots the services through
 * AdsTest, asks AdManager for an ad, watches and closes the card and then counts. The fill mode
 * set on the screen decides whether ads load, fail to load or fail while showing. Simulated time
 * matters throughout, because interstitials are capped from the start of the run.
 */
#include "services/ads/AdManager.h"

#include <fstream>

#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "services/ads/AdsFixture.h"

using namespace Vorlen;

namespace {

using Strings = std::vector<std::string>;

/// Each kind of event the front end raises, as "Kind:Event".
struct EventLog : Tracked {
    Strings seen;

    // Events raised before this call are not in the log, so where a test calls it decides what it
    // sees. The log passes itself as the subscriber, and each handler keeps its own copy of the
    // event name.
    void Listen(AdManager& ads) {
        for (auto [signal, name] : {std::pair{&ads.OnLoaded, "loaded"},
                                    {&ads.OnShowed, "showed"},
                                    {&ads.OnShowFailed, "showFailed"},
                                    {&ads.OnClosed, "closed"}}) {
            signal->Subscribe(this, [this, name = std::string(name)](AdType type) {
                seen.push_back(std::string(AdTypeName(type)) + ":" + name);
            });
        }
    }
};

TEST_F(AdsTest, ARewardedVideoPaysOnceWhenWatchedAndNeverWhenClosedEarly) {
    AdManager& ads = Boot();
    int paid = 0;
    const Callback<> reward(&ads, [&paid] { ++paid; });

    EXPECT_EQ(ads.ShowAdsReward(reward, "video_reward_revive"), RewardAdStatus::ShowVideoReward);
    EXPECT_EQ(Screen().Showing(), AdCard::Rewarded);
    WatchAndClose(AdScreen::kRewardAfter);
    EXPECT_EQ(paid, 1);
    EXPECT_FALSE(Screen().Showing());

    Run(0.2);  // the next video loads
    EXPECT_EQ(ads.ShowAdsReward(reward, "video_x3_gold_end_game"), RewardAdStatus::ShowVideoReward);
    // Closed after about a second, too early for the reward. The run that follows lets the full
    // time pass anyway, to show that it is not paid late.
    WatchAndClose(1);
    Run(AdScreen::kRewardAfter);
    EXPECT_EQ(paid, 1);

    const std::vector<JsonValue> shown = Lines("event");
    int showAds = 0;
    for (const JsonValue& line : shown) {
        if (line.Text("name", "") != "show_ad") continue;
        ++showAds;
        // The one show_ad belongs to the watched video. The second, closed early, would have
        // carried the end-of-game location.
        EXPECT_EQ(Params(line), (Strings{"location=\"video_reward_revive\"", "type=\"VideoReward\""}));
    }
    EXPECT_EQ(showAds, 1);
}

TEST_F(AdsTest, AFullScreenAdSuspendsTheGameUntilItCloses) {
    AdManager& ads = Boot();
    // Waits out the cap that holds interstitials back after the start.
    Run(ads.interstitialCappingTime + 1);
    const double before = Time::Now();
    ASSERT_TRUE(ads.ShowInterstitial("end_game_win"));
    Step(2);
    EXPECT_TRUE(Engine::IsSuspended());
    EXPECT_FALSE(Reachable("Ad.close"));
    Run(AdScreen::kClosableAfter + 0.1);
    // The game's time stood still while the card's own timer went on. The small tolerance covers
    // the frames before the suspension took hold.
    EXPECT_NEAR(Time::Now(), before, 0.05);

    std::string error;
    // Goes through a tap on the button and not through the card's Close, so the way a player takes
    // is tested, with the game suspended.
    ASSERT_TRUE(UiSystem::Tap("Ad.close", error)) << error;
    Step(3);
    EXPECT_FALSE(Engine::IsSuspended());
    EXPECT_FALSE(ads.IsShowing());
    Run(1);
    EXPECT_GT(Time::Now(), before + 0.9);
}

TEST_F(AdsTest, OnlyOneAdShowsAtATime) {
    AdManager& ads = Boot();
    EventLog log;
    ASSERT_EQ(ads.ShowAdsReward(nullptr, "rv_tower_ingame"), RewardAdStatus::ShowVideoReward);
    // Listening starts after the show call and still catches "showed", because that event is
    // raised on a later step.
    log.Listen(ads);
    EXPECT_FALSE(ads.ShowInterstitial("break_time"));
    // The refused call reports that nothing is available, though a video is on screen at that
    // moment.
    EXPECT_EQ(ads.ShowAdsReward(nullptr, "video_reward_chest_key"), RewardAdStatus::NoVideoNoInterstitialReward);
    ads.ShowAppOpen();
    Step(2);
    EXPECT_EQ(Screen().Showing(), AdCard::Rewarded);
    // Only the video's own opening and the load of the next one: the refused calls raise nothing.
    EXPECT_EQ(log.seen, (Strings{"VideoReward:showed", "VideoReward:loaded"}));
}

TEST_F(AdsTest, AShowingGuardThatNoCloseClearsGivesWayAfterAMinute) {
    AdManager& ads = Boot();
    // Raises the guard with no ad behind it, so no close can ever take it down. It holds at 59
    // seconds and is gone at 61.
    ads.SetIsShowing(true);
    Run(59);
    EXPECT_TRUE(ads.IsShowing());
    Run(2);
    EXPECT_FALSE(ads.IsShowing());
}

TEST_F(AdsTest, InterstitialsAreCappedAfterStartAfterAnInterstitialAndAfterARewardedVideo) {
    AdManager& ads = Boot();
    EventLog log;
    log.Listen(ads);
    int closed = 0;
    // A capped call still runs its closed callback and raises both events, so a game flow that
    // waits for the close goes on.
    EXPECT_FALSE(ads.ShowInterstitial("end_game_lose", nullptr, {&ads, [&closed] { ++closed; }}));
    EXPECT_EQ(log.seen, (Strings{"Interstitial:showFailed", "Interstitial:closed"}));
    EXPECT_EQ(closed, 1);
    EXPECT_GT(ads.GetCappedTime(), 30);

    Run(ads.GetCappedTime() + 0.1);
    ASSERT_TRUE(ads.ShowInterstitial("end_game_lose"));
    WatchAndClose();
    Run(1);
    EXPECT_FALSE(ads.ShowInterstitial("end_game_lose"));
    // One second after the close 34 are left, so an interstitial starts a cap of 35 seconds.
    EXPECT_NEAR(ads.GetCappedTime(), 34, 0.1);

    Run(35);
    ASSERT_EQ(ads.ShowAdsReward(nullptr, "video_reward_revive"), RewardAdStatus::ShowVideoReward);
    WatchAndClose(AdScreen::kRewardAfter);
    // Twenty seconds after a rewarded video an interstitial is still held back, while another
    // rewarded video is let through.
    Run(20);
    EXPECT_FALSE(ads.ShowInterstitial("break_time"));
    EXPECT_EQ(ads.ShowAdsReward(nullptr, "video_reward_revive"), RewardAdStatus::ShowVideoReward);
}

TEST_F(AdsTest, TheCappingComesFromRemoteConfiguration) {
    // Written before the new run starts, so the first boot can fetch it and the second can use it.
    std::ofstream(folder / "remote-config.json")
        << R"({"remote_interstitial_capping": 10, "remote_reward_capping": 5})";
    NewRun();
    Boot();
    // Values fetched in one run are sure to be active in the next.
    NewRun();
    AdManager& next = Boot();
    EXPECT_EQ(next.interstitialCappingTime, 10);
    EXPECT_EQ(next.rewardCappingTime, 5);
    Run(10);
    EXPECT_TRUE(next.ShowInterstitial("break_time"));
}

TEST_F(AdsTest, WithNoFillNothingShowsAndTheMissesAreRecorded) {
    AdManager& ads = Boot(AdFill::NoFill);
    EventLog log;
    log.Listen(ads);
    // Past the starting cap, so the refusals below come from the lack of ads.
    Run(40);
    EXPECT_FALSE(ads.ShowInterstitial("break_time"));
    int paid = 0;
    EXPECT_EQ(ads.ShowAdsReward({&ads, [&paid] { ++paid; }}, "video_reward_revive"),
              RewardAdStatus::NoVideoNoInterstitialReward);
    // The last argument differs from the call above. Between them the two calls raise one
    // showFailed event and record one of each kind of miss.
    EXPECT_EQ(ads.ShowAdsReward(nullptr, "lucky_wheel", false), RewardAdStatus::NoVideoNoInterstitialReward);
    Run(5);
    EXPECT_EQ(paid, 0);
    EXPECT_FALSE(Screen().Showing());
    EXPECT_FALSE(Screen().BannerShown());
    EXPECT_EQ(log.seen, (Strings{"Interstitial:showFailed", "Interstitial:closed", "VideoReward:showFailed"}));

    const Strings names = EventNames();
    EXPECT_EQ(Count(names, "[Pirrot] Monetize_no_interstitial"), 1);
    EXPECT_EQ(Count(names, "Monetize_no_reward"), 1);
    EXPECT_EQ(Count(names, "Monetize_no_reward_no_interstitial"), 1);
    EXPECT_EQ(Count(names, "show_ad"), 0);
}

TEST_F(AdsTest, AnAdThatFailsToShowEndsItsCallAndPaysNoLaterAd) {
    AdManager& ads = Boot(AdFill::Fail);
    Run(40);
    int firstPaid = 0, secondPaid = 0, failed = 0, closed = 0;
    // The status says a video is showing because the failure arrives a step later, which is also
    // why the next call is refused.
    ASSERT_EQ(ads.ShowAdsReward({&ads, [&firstPaid] { ++firstPaid; }}, "video_reward_revive"),
              RewardAdStatus::ShowVideoReward);
    ASSERT_TRUE(ads.ShowInterstitial("end_game_win") == false);  // the guard is up until the failure arrives
    Step(2);
    EXPECT_FALSE(ads.IsShowing());
    EXPECT_FALSE(Engine::IsSuspended());
    EXPECT_TRUE(ads.ShowInterstitial("end_game_win", nullptr, {&ads, [&closed] { ++closed; }}, nullptr,
                                     {&ads, [&failed] { ++failed; }}));
    Step(2);
    EXPECT_EQ(failed, 1);
    // A failed show runs the failed callback and not the closed one, unlike a capped call, which
    // runs the closed one.
    EXPECT_EQ(closed, 0);
    EXPECT_FALSE(ads.IsShowing());

    // A failed show uses the ads up; the next asks load new ones.
    Screen().SetFill(AdFill::Fill);
    EXPECT_FALSE(ads.IsRewardReady());
    Run(38);
    ASSERT_EQ(ads.ShowAdsReward({&ads, [&secondPaid] { ++secondPaid; }}, "video_x3_gold_end_game"),
              RewardAdStatus::ShowVideoReward);
    WatchAndClose(AdScreen::kRewardAfter);
    ASSERT_TRUE(ads.ShowInterstitial("end_game_lose") == false);  // capped by the video
    // The reward of the failed call must not be left waiting for the next video to pay it.
    EXPECT_EQ(firstPaid, 0);
    EXPECT_EQ(secondPaid, 1);
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(Count(EventNames(), "show_ad"), 1);
}

TEST_F(AdsTest, AnInterstitialStandsInForAMissingVideoAndPaysOnItsClose) {
    AdManager& ads = Boot();
    // Use up the held video while no other will fill.
    Screen().SetFill(AdFill::NoFill);
    ASSERT_EQ(ads.ShowAdsReward(nullptr, "rv_tower_ingame"), RewardAdStatus::ShowVideoReward);
    WatchAndClose(AdScreen::kRewardAfter);
    ASSERT_FALSE(ads.IsRewardReady());

    int paid = 0;
    ASSERT_EQ(ads.ShowAdsReward({&ads, [&paid] { ++paid; }}, "video_reward_revive"),
              RewardAdStatus::ShowInterstitialReward);
    EXPECT_TRUE(mediation->IsInterBackup());
    EXPECT_EQ(Screen().Showing(), AdCard::Interstitial);
    WatchAndClose();
    EXPECT_EQ(paid, 1);
    EXPECT_FALSE(mediation->IsInterBackup());
    Step(5);
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(Count(EventNames(), "Monetize_no_reward"), 1);
}

TEST_F(AdsTest, AStandInThatFailsToShowClearsTheBackupMark) {
    AdManager& ads = Boot();
    Screen().SetFill(AdFill::NoFill);
    ASSERT_EQ(ads.ShowAdsReward(nullptr, "rv_tower_ingame"), RewardAdStatus::ShowVideoReward);
    WatchAndClose(AdScreen::kRewardAfter);
    // The interstitial was loaded while ads still filled, yet it fails now, so the mode also
    // counts at the moment of showing.
    Screen().SetFill(AdFill::Fail);
    int paid = 0;
    ASSERT_EQ(ads.ShowAdsReward({&ads, [&paid] { ++paid; }}, "video_reward_revive"),
              RewardAdStatus::ShowInterstitialReward);
    Step(2);
    EXPECT_FALSE(mediation->IsInterBackup());
    EXPECT_FALSE(ads.IsShowing());

    Screen().SetFill(AdFill::Fill);
    mediation->LoadInterstitial();
    Run(40);
    ASSERT_TRUE(ads.ShowInterstitial("break_time"));
    WatchAndClose();
    EXPECT_EQ(paid, 0);
}

TEST_F(AdsTest, AnImpressionIsReportedOnceAfterTheMediationIsEnabledAgain) {
    AdManager& ads = Boot();
    // Switching off has to drop the subscriptions that switching on makes again. Otherwise each
    // impression would be reported twice.
    mediation->SetEnabled(false);
    mediation->SetEnabled(true);
    ASSERT_EQ(ads.ShowAdsReward(nullptr, "video_reward_revive"), RewardAdStatus::ShowVideoReward);
    WatchAndClose(AdScreen::kRewardAfter);
    const std::vector<JsonValue> events = Lines("event");
    int impressions = 0;
    for (const JsonValue& line : events) {
        if (line.Text("name", "") != "ad_impression_tarvik_ironsource") continue;
        ++impressions;
        const Strings params = Params(line);
        EXPECT_EQ(params[0], "ad_platform=\"iron_source\"");
        EXPECT_EQ(params[1], "ad_source=\"tiptoe_local\"");
        EXPECT_EQ(params[4], "value=0r");
    }
    EXPECT_EQ(impressions, 1);
}

TEST_F(AdsTest, TheBannerIsASlimStripThatTakesNoTouches) {
    Boot();
    Run(0.5);
    EXPECT_TRUE(Screen().BannerShown());
    // With the 1280 by 720 screen set by Boot this probes the point (640, 10). Nothing is hit
    // there, so touches on the strip go through to the game.
    EXPECT_FALSE(UiSystem::Raycast({Input::ScreenSize().x / 2, 10}));
}

}  // namespace
