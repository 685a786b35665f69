#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/time/Calendar.h"
#include "playtest/Driver.h"
#include "playtest/DriverSteps.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdmobController.h"
#include "services/ads/IronSourceController.h"

// The ads, their capping, the rewards and the remote values as a player meets them: through the ad panel's buttons
// and the cards' close button, with the outside world switched by the driver's commands.

namespace {

using Json = nlohmann::json;
using DriverSteps::Answer;

/// How often `text` is found in the labels on view: the panel's log view is one label that grows at its top.
int CountOnView(playtest::Driver& driver, const std::string& text) {
    int count = 0;
    const Json state = Answer(driver, "state");
    for (const auto& label : state["texts"]) {
        const std::string line = label;
        for (size_t at = line.find(text); at != std::string::npos; at = line.find(text, at + 1)) ++count;
    }
    return count;
}

/// The lines of the events file so far.
std::vector<Json> Events(const playtest::Driver& driver) {
    std::vector<Json> events;
    std::ifstream file(driver.DataDir() / "events.jsonl");
    for (std::string line; std::getline(file, line);) events.push_back(Json::parse(line));
    return events;
}

/// Events of that name whose parameters include `params`.
int CountEvents(const playtest::Driver& driver, const std::string& name, const Json& params = Json::object()) {
    int count = 0;
    for (const Json& event : Events(driver)) {
        if (event["kind"] != "event" || event["name"] != name) continue;
        bool matches = true;
        for (const auto& [key, value] : params.items())
            matches = matches && event["params"].value(key, Json()) == value;
        count += matches;
    }
    return count;
}

/// A data folder of the test's own, removed at the end.
struct Folder {
    std::filesystem::path path;
    explicit Folder(const std::string& name)
        : path(std::filesystem::temp_directory_path() / fmt::format("tiptoe-{}-{}", name, getpid())) {
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~Folder() { std::filesystem::remove_all(path); }
    void Write(const std::string& file, const std::string& text) const { std::ofstream(path / file) << text; }
};

/// The ad panel with its services up: consent given, and an interstitial and a rewarded video loaded.
std::unique_ptr<playtest::Driver> OpenPanel(const std::filesystem::path& dataDir = {},
                                            std::optional<Moment> date = std::nullopt) {
    playtest::Options options;
    options.scene = "ad-panel";
    options.dataDir = dataDir;
    options.date = date;
    auto driver = std::make_unique<playtest::Driver>(options);
    Answer(*driver, "run 0.3");
    if (Answer(*driver, "state")["ad"] == "consent") Answer(*driver, "tap Consent.accept");
    Answer(*driver, "run 1.5");
    return driver;
}

/// Watches a rewarded card for `seconds` and closes it.
void WatchRewarded(playtest::Driver& driver, double seconds) {
    Answer(driver, "tap AdsCanvas.ShowReward");
    EXPECT_EQ(Answer(driver, "state")["ad"], "rewarded");
    Answer(driver, fmt::format("run {}", seconds));
    Answer(driver, "tap Ad.close");
    Answer(driver, "run 0.3");
    EXPECT_EQ(Answer(driver, "state")["ad"], nullptr);
}

TEST(AdsRoadTest, ARewardIsPaidOnceForAVideoWatchedToTheEndAndNeverForOneClosedEarlyOrFailed) {
    const auto driver = OpenPanel();
    // Closed at 1.5 s of its 3: nothing.
    WatchRewarded(*driver, 1.5);
    EXPECT_EQ(CountOnView(*driver, "Rewarded at"), 0);

    // A video that loads and then fails to show: nothing, and the no-video popup says so.
    Answer(*driver, "ads fail");
    Answer(*driver, "tap AdsCanvas.ShowReward");
    Answer(*driver, "run 0.5");
    const Json failed = Answer(*driver, "state");
    EXPECT_EQ(failed["ad"], nullptr);
    EXPECT_EQ(CountOnView(*driver, "Rewarded at"), 0);
    EXPECT_EQ(Log::CountRecent("VideoReward show failed"), 1);
    EXPECT_EQ(CountOnView(*driver, "No Video!"), 1) << failed.dump();
    Answer(*driver, "tap UIPopup.btnClose");
    Answer(*driver, "run 0.5");

    // With the video used up, the interstitial stands in, and fails to show as well: nothing again.
    Answer(*driver, "tap AdsCanvas.ShowReward");
    Answer(*driver, "run 0.5");
    EXPECT_EQ(Answer(*driver, "state")["ad"], nullptr);
    EXPECT_EQ(Log::CountRecent("I got InterstitialAdShowFailedEvent"), 1);
    EXPECT_EQ(CountOnView(*driver, "Rewarded at"), 0);

    // The video that call asked for, watched to the end: paid once, and not once more for each failed call.
    Answer(*driver, "ads fill");
    Answer(*driver, "run 0.5");
    WatchRewarded(*driver, 3.2);
    EXPECT_EQ(CountOnView(*driver, "Rewarded at"), 1);
    EXPECT_EQ(Log::CountRecent("Reward received"), 1);
    EXPECT_EQ(CountEvents(*driver, "show_ad", {{"type", "VideoReward"}}), 1);
    EXPECT_EQ(CountEvents(*driver, "ad_impression_tarvik_ironsource", {{"ad_unit_name", "rewarded_video"}}), 2);
    EXPECT_EQ(Answer(*driver, "state")["faults"], 0);
}

TEST(AdsRoadTest, InterstitialsWaitOutTheirCappingAfterStartAfterAnInterstitialAndAfterAVideo) {
    const auto driver = OpenPanel();
    // Within the first 35 s of game time: refused, with the seconds left.
    Answer(*driver, "tap AdsCanvas.ShowInter");
    EXPECT_EQ(Answer(*driver, "state")["ad"], nullptr);
    EXPECT_EQ(CountOnView(*driver, "Interstitial is capped"), 1);

    Answer(*driver, "run 34");
    Answer(*driver, "tap AdsCanvas.ShowInter");
    Answer(*driver, "run 0.5");
    EXPECT_EQ(Answer(*driver, "state")["ad"], "interstitial");
    Answer(*driver, "run 1");
    Answer(*driver, "tap Ad.close");
    Answer(*driver, "run 0.3");
    EXPECT_EQ(CountOnView(*driver, "Interstitial opened event"), 1);
    EXPECT_EQ(CountEvents(*driver, "show_ad", {{"type", "Interstitial"}, {"location", "Test"}}), 1);

    // Right after it: capped again, for nearly the whole interval.
    Answer(*driver, "tap AdsCanvas.ShowInter");
    EXPECT_EQ(Answer(*driver, "state")["ad"], nullptr);
    EXPECT_EQ(CountOnView(*driver, "Interstitial is capped"), 2);

    // 36 s on, a rewarded video opens, and with it the rewarded capping: no interstitial for 35 s more.
    Answer(*driver, "run 36");
    WatchRewarded(*driver, 3.2);
    Answer(*driver, "tap AdsCanvas.ShowInter");
    EXPECT_EQ(Answer(*driver, "state")["ad"], nullptr);
    EXPECT_EQ(CountOnView(*driver, "Interstitial is capped"), 3);
    Answer(*driver, "run 35");
    Answer(*driver, "tap AdsCanvas.ShowInter");
    Answer(*driver, "run 0.5");
    EXPECT_EQ(Answer(*driver, "state")["ad"], "interstitial");
    EXPECT_EQ(Answer(*driver, "state")["faults"], 0);
}

TEST(AdsRoadTest, TheEighthInterstitialCloseAndTheSixthVideoCloseAreReportedOnce) {
    const auto driver = OpenPanel();
    // Refused interstitials count towards their milestone.
    for (int i = 0; i < 9; ++i) Answer(*driver, "tap AdsCanvas.ShowInter");
    Answer(*driver, "run 0.5");
    EXPECT_EQ(CountEvents(*driver, "inter_reach_8_show"), 1);
    EXPECT_EQ(CountEvents(*driver, "[Pirrot] Monetize_no_interstitial"), 0);
    // Every closed video counts, paid or not.
    for (int i = 0; i < 7; ++i) {
        WatchRewarded(*driver, i % 2 ? 3.2 : 1.2);
        EXPECT_EQ(CountEvents(*driver, "rv_reach_6_show"), i >= 5 ? 1 : 0) << i;
    }
}

TEST(AdsRoadTest, TheFourthDayOfPlayIsReportedOnceAsTheThirdNewDay) {
    const Folder folder("ads-days");
    const Moment first = *Moment::Parse("2027-01-04 10:00:00");
    // Two starts on the first day, then one on each of the next four days, whatever the hour.
    const int64_t kDay = 24 * 3600;
    const int64_t starts[] = {0, 3600, kDay, 2 * kDay + 13 * 3600, 3 * kDay, 4 * kDay};
    const int reported[] = {0, 0, 0, 0, 1, 1};
    for (size_t i = 0; i < std::size(starts); ++i) {
        const auto driver = OpenPanel(folder.path, first + starts[i]);
        EXPECT_EQ(CountEvents(*driver, "day_3_login"), reported[i]) << i;
    }
}

/// Uses up the loaded video with no other to follow, so that the next rewarded call gets the interstitial.
void LeaveOnlyTheInterstitial(playtest::Driver& driver) {
    Answer(driver, "ads nofill");
    WatchRewarded(driver, 3.2);
    EXPECT_EQ(CountOnView(driver, "Rewarded at"), 1);
}

TEST(AdsRoadTest, AnInterstitialStandsInForAMissingVideoAndPaysOnceOnItsClose) {
    const auto driver = OpenPanel();
    LeaveOnlyTheInterstitial(*driver);

    // No capping holds the stand-in back; closed after a second, it pays.
    Answer(*driver, "tap AdsCanvas.ShowReward");
    Answer(*driver, "run 0.5");
    EXPECT_EQ(Answer(*driver, "state")["ad"], "interstitial");
    Answer(*driver, "run 1");
    Answer(*driver, "tap Ad.close");
    Answer(*driver, "run 0.5");
    EXPECT_EQ(CountOnView(*driver, "Rewarded at"), 2);
    EXPECT_EQ(CountEvents(*driver, "Monetize_no_reward"), 1);
    EXPECT_EQ(CountEvents(*driver, "show_ad", {{"type", "VideoReward"}}), 2);
    EXPECT_EQ(Log::CountRecent("Reward received"), 2);

    // The next interstitial is an interstitial only: its close pays nothing.
    Answer(*driver, "ads fill");
    Answer(*driver, "run 36");
    Answer(*driver, "tap AdsCanvas.ShowInter");
    Answer(*driver, "run 0.5");
    EXPECT_EQ(Answer(*driver, "state")["ad"], "interstitial");
    Answer(*driver, "run 1");
    Answer(*driver, "tap Ad.close");
    Answer(*driver, "run 0.5");
    EXPECT_EQ(CountOnView(*driver, "Rewarded at"), 2);
    EXPECT_EQ(Log::CountRecent("Reward received"), 2);
    EXPECT_EQ(Answer(*driver, "state")["faults"], 0);
}

TEST(AdsRoadTest, AStandInThatFailsToShowPaysNothingNowOrOnTheNextInterstitial) {
    const auto driver = OpenPanel();
    LeaveOnlyTheInterstitial(*driver);

    Answer(*driver, "ads fail");
    Answer(*driver, "tap AdsCanvas.ShowReward");
    Answer(*driver, "run 0.5");
    EXPECT_EQ(Answer(*driver, "state")["ad"], nullptr);
    EXPECT_EQ(Log::CountRecent("I got InterstitialAdShowFailedEvent"), 1);

    // A normal interstitial later: its close neither pays the failed call nor counts as a stand-in's close.
    Answer(*driver, "ads fill");
    Answer(*driver, "run 36");
    Answer(*driver, "tap AdsCanvas.ShowInter");
    Answer(*driver, "run 0.5");
    if (Answer(*driver, "state")["ad"] == nullptr) {
        // The failed show used the loaded one up; that refusal asked for the next.
        Answer(*driver, "tap AdsCanvas.ShowInter");
        Answer(*driver, "run 0.5");
    }
    EXPECT_EQ(Answer(*driver, "state")["ad"], "interstitial");
    Answer(*driver, "run 1");
    Answer(*driver, "tap Ad.close");
    Answer(*driver, "run 0.5");
    EXPECT_EQ(CountOnView(*driver, "Rewarded at"), 1);
    EXPECT_EQ(Log::CountRecent("Reward received"), 1);
    EXPECT_EQ(CountEvents(*driver, "show_ad", {{"type", "VideoReward"}}), 1);
    EXPECT_EQ(Answer(*driver, "state")["faults"], 0);
}

TEST(AdsRoadTest, AFetchedCappingTakesEffectInTheNextRun) {
    const Folder folder("ads-remote");
    folder.Write("remote-config.json", R"({"remote_interstitial_capping": 5, "remote_reward_capping": 5})");
    for (const bool secondRun : {false, true}) {
        SCOPED_TRACE(secondRun ? "second run" : "first run");
        const auto driver = OpenPanel(folder.path);
        Answer(*driver, "run 6");
        Answer(*driver, "tap AdsCanvas.ShowInter");
        Answer(*driver, "run 0.5");
        // The first run's listeners read when the fetch completes, before its values are active.
        EXPECT_EQ(Answer(*driver, "state")["ad"], secondRun ? Json("interstitial") : Json(nullptr));
        EXPECT_EQ(CountOnView(*driver, "Interstitial is capped"), secondRun ? 0 : 1);
    }
}

TEST(AdsRoadTest, TheApplicationKeyAndTheAdUnitsComeFromTheSettings) {
    const Folder folder("ads-keys");
    folder.Write("settings.json", R"({"ads_mediation_app_key": "a0b1c2d3e", "ads_app_open_unit": "house-open",)"
                                  R"( "ads_collapsible_banner_unit": "house-strip"})");
    const auto driver = OpenPanel(folder.path);
    EXPECT_EQ(IronSourceController::AppKey(), "a0b1c2d3e");
    EXPECT_EQ(Vorlen::AdmobController::appOpenId(), "house-open");
    EXPECT_EQ(Vorlen::AdmobController::bannerId(), "house-strip");
    // The ads run on them as on the defaults.
    WatchRewarded(*driver, 3.2);
    EXPECT_EQ(CountOnView(*driver, "Rewarded at"), 1);
}

TEST(AdsRoadTest, ValuesOfTheWrongTypeAreNamedWithTheirFileAndTheDefaultsHold) {
    const Folder folder("ads-wrong-types");
    const std::string settings = R"({"network": 5, "ads_mediation_app_key": 7})";
    folder.Write("settings.json", settings);
    folder.Write("remote-config.json", R"({"remote_interstitial_capping": [1], "remote_reward_capping": "soon"})");
    // Two runs: a fetched value that is no number is read, and named, in the run after its fetch.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        const auto driver = OpenPanel(folder.path);
        EXPECT_EQ(IronSourceController::AppKey(), "1d5c3b7e9");
        Answer(*driver, "run 6");
        Answer(*driver, "tap AdsCanvas.ShowInter");
        // The capping stays at its 35 s, and the ads still work.
        EXPECT_EQ(CountOnView(*driver, "Interstitial is capped"), 1);
        WatchRewarded(*driver, 3.2);
        EXPECT_EQ(CountOnView(*driver, "Rewarded at"), 1);
        EXPECT_EQ(Answer(*driver, "state")["faults"], 0);
        EXPECT_EQ(Log::CountRecent(R"(settings.json: "network")"), 1);
        EXPECT_EQ(Log::CountRecent(R"(settings.json: "ads_mediation_app_key")"), 1);
        EXPECT_EQ(Log::CountRecent(R"(remote-config.json: "remote_interstitial_capping")"), 1);
        EXPECT_EQ(Log::CountRecent(R"(remote-config.json: "remote_reward_capping")"), run);
    }
    std::ifstream left(folder.path / "settings.json");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(left), {}), settings);
}

}  // namespace
