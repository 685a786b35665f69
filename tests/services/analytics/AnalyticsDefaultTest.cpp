/*
 * Logs through the analytics facade and checks the result by reading back the records it wrote.
 * Most tests get the facade from MakeAnalytics, call it, then read one kind of record with Lines:
 * "event", "attribution", "revenue" or "property". Params turns an event's parameters into short
 * strings: text stands in quotes, a floating number ends in r and a whole number is bare. The
 * first-win table and the first version live in stored data that outlasts NewRun, which is how a
 * single test can cover several runs.
 */
#include "services/analytics/AnalyticsDefault.h"

#include "services/analytics/AnalyticsDataHandler.h"
#include "services/analytics/AnalyticsFixture.h"

using namespace Vorlen;

namespace {

using Strings = std::vector<std::string>;

TEST_F(AnalyticsTest, EventsLandInTheFileInOrderWithTypedParameters) {
    AnalyticsDefault& analytics = MakeAnalytics();
    // With this on, the wins below would add first_winrate events and shift every index used
    // further down.
    analytics.SetIsAuToLogFirstWin(false);

    analytics.LogLevelStart(2);
    analytics.LogLevelWin(5);
    analytics.LogLevelLose(3, 42.5, "HIDE");
    analytics.LogLevelWin(4, 60.0);
    analytics.LogTokenSpend("Gold", 12.5, "shop");
    analytics.LogTokenEarn("Gold", 100, "Kill_Hider");
    analytics.LogSessionTimeCompleted(720);
    analytics.LogEvent("[Pirrot] Monetize_no_interstitial");

    const std::vector<std::string> lines = EventsFile::ForRun().Lines();
    // Stops the test here, because front() on an empty vector is undefined.
    ASSERT_FALSE(lines.empty());
    // Compares the raw text, so the key order and spacing of a written line are fixed too, not
    // just its parsed values.
    EXPECT_EQ(lines.front(), R"({"kind": "event", "name": "level_start", "params": {"level": 2}})");

    const std::vector<JsonValue> events = Lines("event");
    EXPECT_EQ(EventNames(), (Strings{"level_start", "level_win", "level_lose", "level_win", "spend", "earn",
                                     "session_time_reach_720_seconds", "[Pirrot] Monetize_no_interstitial"}));
    // A win logged without a time leaves time_play out instead of writing a zero.
    EXPECT_EQ(Params(events[1]), (Strings{"level=5"}));
    EXPECT_EQ(Params(events[2]), (Strings{"level=3", "time_play=42.5r", "mode_play=\"HIDE\""}));
    // A whole number of seconds stays a floating number.
    EXPECT_EQ(Params(events[3]), (Strings{"level=4", "time_play=60r"}));
    // The amount spent is written as a floating number, while the amount earned on the next line
    // stays whole.
    EXPECT_EQ(Params(events[4]), (Strings{"currency=\"Gold\"", "volume=12.5r", "position=\"shop\""}));
    EXPECT_EQ(Params(events[5]), (Strings{"currency=\"Gold\"", "volume=100", "position=\"Kill_Hider\""}));
    // The 720 seconds are part of the event's name, so the event carries no parameters.
    EXPECT_TRUE(Params(events[6]).empty());
}

TEST_F(AnalyticsTest, ReadingTheInstanceWithNoneMakesOneKeptService) {
    // The first read creates the service in the kept scene, and the second must find that same
    // object, so the kept scene still has one root.
    const Ref<IAnalytics> first = Analytics::Instance();
    ASSERT_TRUE(first);
    EXPECT_EQ(Analytics::Instance(), first);
    EXPECT_EQ(Scenes::Kept().Roots().size(), 1u);
    EXPECT_EQ(Scenes::Kept().Roots().front()->Name(), "AnalyticsDefault");

    // A service placed later takes over.
    AnalyticsDefault& placed = MakeAnalytics();
    EXPECT_EQ(Analytics::Instance(), Ref<IAnalytics>(&placed));
}

// The table counts each pair of level and mode separately. Level 2 without a mode has a loss and
// then a win, so its first win is logged at 1/2 = 0.5. The SEEK win is the first play of its own
// pair and gives 1/1 = 1.
TEST_F(AnalyticsTest, LogsTheFirstWinOfALevelOnceAcrossRuns) {
    AnalyticsDefault* analytics = &MakeAnalytics();
    analytics->LogLevelLose(2);
    analytics->LogLevelWin(2, 30.0);
    analytics->LogLevelWin(2, std::nullopt, "SEEK");

    NewRun();
    analytics = &MakeAnalytics();
    // Level 2 was already won in the first run, so this adds to its count but logs no second
    // first_winrate.
    analytics->LogLevelWin(2);
    analytics->SetIsAuToLogFirstWin(false);
    analytics->LogLevelWin(7);
    analytics->LogLevelLose(7);

    EXPECT_EQ(EventNames(), (Strings{"level_lose", "level_win", "first_winrate", "level_win", "first_winrate",
                                     "level_win", "level_win", "level_lose"}));
    const std::vector<JsonValue> events = Lines("event");
    // A missing mode is logged as an empty string, not left out.
    EXPECT_EQ(Params(events[2]), (Strings{"first_winrate=0.5r", "level=2", "mode_play=\"\""}));
    EXPECT_EQ(Params(events[4]), (Strings{"first_winrate=1r", "level=2", "mode_play=\"SEEK\""}));

    // The next record of level 2 without a mode is its third play, kept from the first run.
    const FirstWinRate::Result third = FirstWinRate::RecordLevel(2, "", true);
    EXPECT_FALSE(third.isFirstWin);
    // The plays so far are a loss, a win, the second run's win and this one: 3 wins in 4 plays.
    EXPECT_EQ(third.winRate, static_cast<double>(3.0f / 4.0f));
    // Level 7 was never recorded.
    EXPECT_TRUE(FirstWinRate::RecordLevel(7, std::nullopt, true).isFirstWin);
}

TEST_F(AnalyticsTest, FirstWinTableReadsItsStoredLayoutAndStartsAfreshFromJunk) {
    // The layout is two parallel arrays, where the key at an index belongs to the value at the
    // same index. The first entry has 2 plays and no win, so the win recorded below makes it 3
    // plays and 1 win, a rate of 1/3.
    KeyValueStore::Current().SetString(
        AnalyticsDataHandler::kFirstWinRateData,
        R"({"m_Keys":[{"level":1,"mode":""},{"level":1,"mode":""}],)"
        R"("m_Values":[{"levelPlayedCount":2,"winCount":0},{"levelPlayedCount":9,"winCount":9}]})");
    // The first of two equal keys counts.
    const FirstWinRate::Result result = FirstWinRate::RecordLevel(1, std::nullopt, true);
    EXPECT_TRUE(result.isFirstWin);
    // One third differs between float and double, so the expected value is divided as float and
    // then widened to match exactly.
    EXPECT_EQ(result.winRate, static_cast<double>(1.0f / 3.0f));
    // Writing the table back drops the second of the equal keys along with its counts.
    EXPECT_EQ(KeyValueStore::Current().GetString(AnalyticsDataHandler::kFirstWinRateData, ""),
              R"({"m_Keys":[{"level":1,"mode":""}],"m_Values":[{"levelPlayedCount":3,"winCount":1}]})");

    NewRun();
    KeyValueStore::Current().SetString(AnalyticsDataHandler::kFirstWinRateData, "{not json");
    // The unreadable text counts as an empty table, so this loss is the only play: 0 wins in 1
    // play.
    EXPECT_EQ(FirstWinRate::RecordLevel(1, std::nullopt, false).winRate, 0.0);
}

// Each call leaves a different set of records. Showing an ad writes an event and an attribution
// record, a revenue event writes an event and a revenue record, and app-open revenue writes a
// revenue record alone.
TEST_F(AnalyticsTest, AdsAndRevenueReachTheAttributionRecords) {
    AnalyticsDefault& analytics = MakeAnalytics();
    analytics.LogShowAd("end_game_win", AdType::Interstitial);
    analytics.SendRevenueEvent({.Country = "DE",
                                .AdUnit = "interstitial",
                                .Placement = "end_game_win",
                                .Revenue = 0.0012,
                                .AdFormat = "instance",
                                .EcpmPayload = "x",
                                .AdNetwork = "network",
                                .AdPlatform = "iron_source"});
    // The division is done in float, which gives the same value as the literal 0.0015f, so the
    // exact comparison further down holds.
    analytics.SendAOARevenue(static_cast<double>(1500 / 1000000.0f));

    const std::vector<JsonValue> events = Lines("event");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(Params(events[0]), (Strings{"location=\"end_game_win\"", "type=\"Interstitial\""}));
    EXPECT_EQ(events[1].Text("name", ""), "ad_impression_tarvik_ironsource");
    // The currency is filled in by the service, as the call names none, and the payload does not
    // appear among the parameters.
    EXPECT_EQ(Params(events[1]),
              (Strings{"ad_platform=\"iron_source\"", "ad_source=\"network\"", "ad_unit_name=\"interstitial\"",
                       "currency=\"USD\"", "value=0.0012r", "placement=\"end_game_win\"", "country_code=\"DE\"",
                       "ad_format=\"instance\""}));

    const std::vector<JsonValue> attribution = Lines("attribution");
    ASSERT_EQ(attribution.size(), 1u);
    EXPECT_EQ(attribution[0].Text("name", ""), "Interstitial");

    const std::vector<JsonValue> revenue = Lines("revenue");
    ASSERT_EQ(revenue.size(), 2u);
    EXPECT_EQ(revenue[0].Real("revenue", 0), 0.0012);
    EXPECT_EQ(revenue[0].Text("network", ""), "network");
    EXPECT_EQ(revenue[0].Text("placement", ""), "end_game_win");
    EXPECT_EQ(revenue[0].Text("source", ""), "ad_impression_tarvik_ironsource");
    EXPECT_EQ(revenue[1].Real("revenue", 0), static_cast<double>(0.0015f));
    EXPECT_EQ(revenue[1].Text("network", ""), "appopenads");
}

TEST_F(AnalyticsTest, WithoutAPluginRevenueGoesNowhere) {
    // Built by hand instead of with MakeAnalytics, so there is no child object with the revenue
    // plug-in. Events still reach the file, but attribution and revenue have no receiver.
    AnalyticsDefault& analytics = SceneObject::Create("Bare").Add<AnalyticsDefault>();
    analytics.LogShowAd("break_time", AdType::VideoReward);
    analytics.SendAOARevenue(0.5);
    EXPECT_EQ(EventNames(), (Strings{"show_ad"}));
    EXPECT_TRUE(Lines("attribution").empty());
    EXPECT_TRUE(Lines("revenue").empty());
}

TEST_F(AnalyticsTest, SegmentsTheUserWithTheInstalledVersion) {
    AnalyticsDataHandler::SetFirstVersion("0.9.1");
    MakeAnalytics().SegmentUser(4, 2);
    Strings properties;
    for (const JsonValue& line : Lines("property")) {
        properties.push_back(line.Text("name", "") + "=" + line.Text("value", ""));
    }
    // The order matters as well: the properties are compared in the order they were written.
    EXPECT_EQ(properties, (Strings{"level_reach=4", "days_playing=2", "install_version=0.9.1"}));
}

}  // namespace
