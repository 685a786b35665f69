/*
 * Checks the trackers that count ads, days, play time and completed levels and log one event when
 * a milestone is reached. Each test feeds a tracker, then reads both the logged event names and
 * the count kept by AnalyticsDataHandler. That count outlasts NewRun, so progress adds up over
 * several runs. Once the event is logged, a negative count marks the milestone as done.
 */
#include "engine/Engine.h"
#include "services/analytics/AnalyticAdTracker.h"
#include "services/analytics/AnalyticDayTracker.h"
#include "services/analytics/AnalyticsDataHandler.h"
#include "services/analytics/AnalyticsFixture.h"
#include "services/analytics/AnalyticsLevelTracker.h"
#include "services/analytics/AnalyticsSessionTimeTracker.h"

using namespace Vorlen;

namespace {

using Strings = std::vector<std::string>;

class MilestoneTest : public AnalyticsTest {
protected:
    /// Stands in for the ad front end's close event.
    Signal<AdType> adClosed;

    // The signal is set before the Step, so the tracker already has it on its first frame.
    template <class Tracker>
    Tracker& MakeTracker() {
        Tracker& tracker = SceneObject::Create("Tracker").Add<Tracker>();
        tracker.adClosed = &adClosed;
        Step();
        return tracker;
    }
};

TEST_F(MilestoneTest, LogsTheSixthRewardedVideoOnce) {
    StartAnalytics();
    MakeTracker<AnalyticRewardTracker>();
    // Five rewarded closes leave the count one short, and the interstitial does not add to it. The
    // sixth rewarded close logs the event and the seventh finds the milestone done.
    for (int i = 0; i < 5; ++i) adClosed.Raise(AdType::VideoReward);
    adClosed.Raise(AdType::Interstitial);
    EXPECT_TRUE(EventNames().empty());
    adClosed.Raise(AdType::VideoReward);
    adClosed.Raise(AdType::VideoReward);
    EXPECT_EQ(EventNames(), (Strings{"rv_reach_6_show"}));
    EXPECT_EQ(AnalyticsDataHandler::RewardCount(), -1);
}

TEST_F(MilestoneTest, CountsMadeBeforeRemoteDataLogOnceItArrives) {
    // Starts at 6, so the two closes below make 8. Analytics is not started yet, so they are
    // counted without being logged.
    AnalyticsDataHandler::SetInterstitialCount(6);
    MakeTracker<AnalyticInterstitialTracker>();
    adClosed.Raise(AdType::Interstitial);
    adClosed.Raise(AdType::Interstitial);
    EXPECT_EQ(AnalyticsDataHandler::InterstitialCount(), 8);
    EXPECT_TRUE(EventNames().empty());

    StartAnalytics();
    // No further close was needed: the tracker logs by itself once the remote data is there.
    EXPECT_EQ(EventNames(), (Strings{"inter_reach_8_show"}));
    EXPECT_EQ(AnalyticsDataHandler::InterstitialCount(), -1);

    // A tracker whose milestone is done no longer listens.
    NewRun();
    MakeTracker<AnalyticInterstitialTracker>();
    adClosed.Raise(AdType::Interstitial);
    EXPECT_EQ(AnalyticsDataHandler::InterstitialCount(), -1);
}

TEST_F(MilestoneTest, CountsNewDaysAcrossRunsAndLogsTheThirdOnce) {
    const char* days[] = {"2027-01-04 10:00:00", "2027-01-04 22:00:00", "2027-01-05 09:00:00",
                          "2027-01-03 09:00:00", "2027-01-07 09:00:00", "2027-01-08 09:00:00"};
    // The first run only notes its date. Any other date then counts as one new day, even an
    // earlier one: 5 January gives 1, 3 January gives 2, and 7 January is the third, which logs
    // the event and stores -1.
    const int counts[] = {0, 0, 1, 2, -1, -1};
    for (int run = 0; run < 6; ++run) {
        NewRun(days[run]);
        StartAnalytics();
        // Event names pile up over the runs, so just those added after this point belong to the
        // current one.
        const size_t before = EventNames().size();
        const AnalyticDayTracker& tracker = SceneObject::Create("Days").Add<AnalyticDayTracker>();
        Step();
        EXPECT_EQ(AnalyticsDataHandler::DayCount(), counts[run]) << days[run];
        const Strings all = EventNames();
        const Strings logged(all.begin() + static_cast<std::ptrdiff_t>(before), all.end());
        EXPECT_EQ(logged, run == 4 ? Strings{"day_3_login"} : Strings{}) << days[run];
        // The run that logs the event leaves the tracker enabled; the next run finds the milestone
        // done and switches it off.
        EXPECT_EQ(tracker.Enabled(), run < 5);
    }
}

TEST_F(MilestoneTest, AStoredDayThatIsNoDateStopsTheCountForTheRun) {
    KeyValueStore::Current().SetString(AnalyticsDataHandler::kLastPlayedDay, "04/01/2027");
    SceneObject::Create("Days").Add<AnalyticDayTracker>();
    Step();
    EXPECT_EQ(AnalyticsDataHandler::DayCount(), 0);
    // The bad text stays as it was; today's date does not replace it.
    EXPECT_EQ(KeyValueStore::Current().GetString(AnalyticsDataHandler::kLastPlayedDay, ""), "04/01/2027");
}

TEST_F(MilestoneTest, AddsPlayTimeAtEachPauseAcrossRuns) {
    StartAnalytics();
    SceneObject::Create("Session").Add<AnalyticsSessionTimeTracker>();
    const auto play = [this](double seconds) {
        // Ten steps of 0.1 s make a second. Adding up that many small steps is not exact, hence
        // the tolerance on the sum below.
        for (int i = 0; i < static_cast<int>(seconds * 10); ++i) engine_->Step(0.1);
    };
    play(400);
    Engine::Suspend();
    play(100);  // in the background: not counted
    Engine::Resume();
    EXPECT_NEAR(AnalyticsDataHandler::SessionTime(), 400.0f, 0.2f);

    NewRun();
    StartAnalytics();
    SceneObject::Create("Session").Add<AnalyticsSessionTimeTracker>();
    // With about 400 s kept from the first run this comes to the 720 s milestone, but play time is
    // added at a pause, so nothing is logged until Suspend.
    play(320);
    EXPECT_TRUE(EventNames().empty());
    Engine::Suspend();
    EXPECT_EQ(EventNames(), (Strings{"session_time_reach_720_seconds"}));
    EXPECT_EQ(AnalyticsDataHandler::SessionTime(), -1);
    Engine::Resume();
}

TEST_F(MilestoneTest, LogsTheThirdCompletedLevelAndThenStops) {
    StartAnalytics();
    AnalyticsLevelTracker::TrackNewLevel();
    AnalyticsLevelTracker::TrackNewLevel();
    EXPECT_FALSE(AnalyticsLevelTracker::IsRecorded());
    AnalyticsLevelTracker::TrackNewLevel();
    AnalyticsLevelTracker::TrackNewLevel();
    EXPECT_EQ(EventNames(), (Strings{"level_3_complete"}));
    // After the fourth call the count reads -2, not the -1 seen with the other trackers, and
    // IsRecorded still reports it as done.
    EXPECT_EQ(AnalyticsDataHandler::LevelCount(), -2);
    EXPECT_TRUE(AnalyticsLevelTracker::IsRecorded());
}

}  // namespace
