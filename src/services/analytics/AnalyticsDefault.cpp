/*
 * Turns the game's calls into named back-end events with their fields, and starts the back end.
 * OnCreated registers the component and looks for the revenue plug-in; OnStarted then runs Init,
 * whose dependency check reports through a callback that sets the ready flag and raises the
 * availability signal. The logging methods do not look at that flag themselves. Wins and losses
 * share one helper for the event and then feed the stored win statistics, where a first win sends
 * one more event. Revenue calls go to the plug-in alone.
 */
#include "services/analytics/AnalyticsDefault.h"

#include <fmt/core.h>

#include "platform/analytics/AnalyticsService.h"
#include "platform/remoteconfig/RemoteConfigService.h"
#include "services/analytics/Analytics.h"
#include "services/analytics/AnalyticsDataHandler.h"
#include "services/remoteconfig/RemoteConfig.h"

namespace Vorlen {
namespace {

constexpr std::string_view kCurrency = "currency";

// A missing mode becomes the empty string here. Callers that want the field left out test the mode
// first, as LogLevelStart and LogLevelEnd do.
EventField Mode(PlayMode mode) {
    return {"mode_play", std::string(mode.value_or(""))};
}

}  // namespace

AnalyticsService& AnalyticsDefault::Backend() {
    return AnalyticsService::Default();
}

void AnalyticsDefault::OnCreated() {
    Analytics::SetInstance(this);
    // The count is tested before child 0 is asked for, since the object may have no children. A
    // plug-in under a later child is not looked for.
    if (Object().ChildCount() > 0) analyticsRevenue = Object().Child(0).GetInChildren<IAnalyticsRevenue>();
}

void AnalyticsDefault::OnStarted() {
    Init();
}

void AnalyticsDefault::Init() {
    // The plug-in starts at once and does not wait for the back end's dependency check.
    if (analyticsRevenue) analyticsRevenue->Init();
    // Both are made here, on the main thread, before the worker that hands one to the other can touch them.
    RemoteConfig::Instance();
    RemoteConfigService& app = RemoteConfigService::Default();
    // The callback can arrive after this component is gone, so it carries an owner handle and asks
    // that before it touches any member.
    const Owner owner(this);
    Backend().CheckAndFixDependencies([this, owner, &app](AnalyticsService::Dependencies found) {
        // With any other outcome the ready flag stays false, collection is not switched on here
        // and the signal is not raised; there is no second attempt in this method.
        if (!owner.IsAlive() || found != AnalyticsService::Dependencies::Available) return;
        // The release store pairs with the acquire load in IsReady: a thread that reads true also
        // sees what the worker wrote before this line.
        isFirebaseReady.store(true, std::memory_order_release);
        RemoteConfig::Instance().SetFirebaseApp(&app);
        Backend().SetCollectionEnabled(true);
        Backend().SetSessionTimeout(kSessionTimeoutSeconds);
        // Raised last, so that listeners find remote configuration already holding its app, and
        // collection and the session timeout already set.
        analyticAvailable_.Raise();
    });
}

void AnalyticsDefault::SegmentUser(int levelReached, int dayPlaying) {
    Backend().SetUserProperty("level_reach", std::to_string(levelReached));
    Backend().SetUserProperty("days_playing", std::to_string(dayPlaying));
    Backend().SetUserProperty("install_version", AnalyticsDataHandler::FirstVersion());
}

void AnalyticsDefault::LogLevelStart(int level, PlayMode mode) {
    std::vector<EventField> parameters = {{"level", int64_t{level}}};
    if (mode) parameters.push_back(Mode(mode));
    Backend().LogEvent("level_start", parameters);
}

void AnalyticsDefault::LogLevelEnd(std::string_view event, int level, std::optional<double> timePlay, PlayMode mode) {
    std::vector<EventField> parameters = {{"level", int64_t{level}}};
    // Absent values are left out rather than sent as zero or blank: a win on level 5 with no time
    // and no mode carries the level alone.
    if (timePlay) parameters.push_back({"time_play", *timePlay});
    if (mode) parameters.push_back(Mode(mode));
    Backend().LogEvent(event, parameters);
}

void AnalyticsDefault::LogLevelWin(int level, std::optional<double> timePlay, PlayMode mode) {
    LogLevelEnd("level_win", level, timePlay, mode);
    // Switching this off stops the counting as well as the event, so plays made meanwhile are
    // missing from later win rates.
    if (!isAuToLogFirstWin_) return;
    const FirstWinRate::Result result = FirstWinRate::RecordLevel(level, mode, true);
    // For a level lost twice and then won, this sends a rate of about 0.333; further wins on the
    // same level and mode send nothing here.
    if (result.isFirstWin) LogFirstWin(result.winRate, level, mode);
}

void AnalyticsDefault::LogLevelLose(int level, std::optional<double> timePlay, PlayMode mode) {
    LogLevelEnd("level_lose", level, timePlay, mode);
    // The result is dropped because a loss is never a first win. The play still has to be counted,
    // as it lowers the rate reported later.
    if (isAuToLogFirstWin_) FirstWinRate::RecordLevel(level, mode, false);
}

void AnalyticsDefault::LogFirstWin(double firstWinRate, int level, PlayMode mode) {
    // The mode field is sent here even when the caller has no mode, then with an empty value.
    Backend().LogEvent("first_winrate", {{"first_winrate", firstWinRate}, {"level", int64_t{level}}, Mode(mode)});
}

void AnalyticsDefault::LogShowAd(std::string_view location, AdType type) {
    const std::string name(AdTypeName(type));
    Backend().LogEvent("show_ad", {{"location", std::string(location)}, {"type", name}});
    // The plug-in gets the ad type's name as the event itself, with no values; the location goes
    // to the back end only.
    if (analyticsRevenue) analyticsRevenue->SendEvent(name, emptyStringDictionary);
}

void AnalyticsDefault::LogTokenEarn(std::string_view token, int volume, std::string_view position) {
    Backend().LogEvent("earn", {{std::string(kCurrency), std::string(token)},
                                {"volume", int64_t{volume}},
                                {"position", std::string(position)}});
}

void AnalyticsDefault::LogTokenEarn(std::string_view token, double volume, std::string_view position) {
    // The volume stays a floating-point field here, while the int overload sends a 64-bit whole
    // number under the same event and field names.
    Backend().LogEvent(
        "earn",
        {{std::string(kCurrency), std::string(token)}, {"volume", volume}, {"position", std::string(position)}});
}

void AnalyticsDefault::LogTokenSpend(std::string_view token, int volume, std::string_view position) {
    Backend().LogEvent("spend", {{std::string(kCurrency), std::string(token)},
                                 {"volume", int64_t{volume}},
                                 {"position", std::string(position)}});
}

void AnalyticsDefault::LogTokenSpend(std::string_view token, double volume, std::string_view position) {
    Backend().LogEvent(
        "spend",
        {{std::string(kCurrency), std::string(token)}, {"volume", volume}, {"position", std::string(position)}});
}

void AnalyticsDefault::LogTokenSpend(std::string_view token, int volume, std::string_view position, std::string_view) {
    LogTokenSpend(token, volume, position);
}

void AnalyticsDefault::LogRewardCompleted(int rewardCount) {
    // The number is part of the event name and no fields are sent: a count of 5 gives
    // "rv_reach_5_show". The other milestone events are built the same way.
    Backend().LogEvent(fmt::format("rv_reach_{0}_show", rewardCount));
}

void AnalyticsDefault::LogInterstitialCompleted(int interstitialCount) {
    Backend().LogEvent(fmt::format("inter_reach_{0}_show", interstitialCount));
}

void AnalyticsDefault::LogSessionTimeCompleted(float sessionTime) {
    // The shortest form that reads back the same: 720, 90.5.
    Backend().LogEvent(fmt::format("session_time_reach_{0}_seconds", sessionTime));
}

void AnalyticsDefault::LogLevelCompleted(int levelCount) {
    Backend().LogEvent(fmt::format("level_{0}_complete", levelCount));
}

void AnalyticsDefault::LogDayLoginCompleted(int days) {
    Backend().LogEvent(fmt::format("day_{0}_login", days));
}

void AnalyticsDefault::LogEvent(std::string_view eventName) {
    Backend().LogEvent(eventName);
}

void AnalyticsDefault::SendRevenueEvent(const ImpressionData& data) {
    if (analyticsRevenue) analyticsRevenue->SendRevenueEvent(data);
}

void AnalyticsDefault::SendAOARevenue(double revenue) {
    if (analyticsRevenue) analyticsRevenue->SendAOARevenue(revenue);
}

void AnalyticsDefault::SendEvent(std::string_view, const std::map<std::string, std::string>&) {}

}  // namespace Vorlen
