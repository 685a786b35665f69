#pragma once

#include <atomic>
#include <map>
#include <string>

#include "engine/scene/Component.h"
#include "services/analytics/IAnalytics.h"

class AnalyticsService;

namespace Vorlen {

/// The analytics service: sends events and user properties to the back end, starts it (and with it remote
/// configuration), feeds the first-win statistics and forwards ad revenue to the plug-in on its first child.
/// Lives for the whole run.
class AnalyticsDefault : public Component, public IAnalytics {
public:
    static constexpr double kSessionTimeoutSeconds = 30 * 60;

    /// The revenue plug-in; none when the object has no child, and forwarding then does nothing.
    Ref<IAnalyticsRevenue> analyticsRevenue;
    /// The values sent with forwarded ad names.
    const std::map<std::string, std::string> emptyStringDictionary{};

    void OnCreated() override;
    void OnStarted() override;

    Signal<>& AnalyticAvailable() override { return analyticAvailable_; }
    bool IsReady() const override { return isFirebaseReady.load(std::memory_order_acquire); }
    void Init() override;
    void SegmentUser(int levelReached, int dayPlaying) override;
    void LogLevelStart(int level, PlayMode mode = std::nullopt) override;
    void LogLevelWin(int level, std::optional<double> timePlay = std::nullopt, PlayMode mode = std::nullopt) override;
    bool IsAuToLogFirstWin() const override { return isAuToLogFirstWin_; }
    void SetIsAuToLogFirstWin(bool autoLog) override { isAuToLogFirstWin_ = autoLog; }
    void LogFirstWin(double firstWinRate, int level, PlayMode mode = std::nullopt) override;
    void LogLevelLose(int level, std::optional<double> timePlay = std::nullopt, PlayMode mode = std::nullopt) override;
    void LogShowAd(std::string_view location, AdType type) override;
    void LogTokenEarn(std::string_view token, int volume, std::string_view position) override;
    void LogTokenEarn(std::string_view token, double volume, std::string_view position) override;
    void LogTokenSpend(std::string_view token, int volume, std::string_view position) override;
    void LogTokenSpend(std::string_view token, double volume, std::string_view position) override;
    /// The same as the whole-number form; `item` is not sent.
    void LogTokenSpend(std::string_view token, int volume, std::string_view position, std::string_view item);
    void LogRewardCompleted(int rewardCount) override;
    void LogInterstitialCompleted(int interstitialCount) override;
    void LogSessionTimeCompleted(float sessionTime) override;
    void LogLevelCompleted(int levelCount) override;
    void LogDayLoginCompleted(int days) override;
    void LogEvent(std::string_view eventName) override;

    void SendRevenueEvent(const ImpressionData& data) override;
    void SendAOARevenue(double revenue) override;
    /// Does nothing: ad names reach the plug-in through `LogShowAd`.
    void SendEvent(std::string_view eventObject, const std::map<std::string, std::string>& eventValues) override;

private:
    void LogLevelEnd(std::string_view event, int level, std::optional<double> timePlay, PlayMode mode);
    static AnalyticsService& Backend();

    /// Written by the back end's worker thread.
    std::atomic<bool> isFirebaseReady = false;
    bool isAuToLogFirstWin_ = true;
    Signal<> analyticAvailable_;
};

}  // namespace Vorlen
