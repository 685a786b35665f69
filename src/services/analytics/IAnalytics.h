#pragma once

#include <optional>
#include <string_view>

#include "engine/base/Signal.h"
#include "services/ads/AdType.h"
#include "services/analytics/IAnalyticsRevenue.h"

namespace Vorlen {

/// A level's mode of play, "HIDE" or "SEEK"; none where the caller has none.
using PlayMode = std::optional<std::string_view>;

/// Everything the game records for analytics goes through this.
class IAnalytics : public IAnalyticsRevenue {
public:
    /// Raised once the back end is ready.
    virtual Signal<>& AnalyticAvailable() = 0;
    virtual bool IsReady() const = 0;
    void Init() override = 0;
    virtual void SegmentUser(int levelReached, int dayPlaying) = 0;
    virtual void LogLevelStart(int level, PlayMode mode = std::nullopt) = 0;
    virtual void LogLevelWin(int level, std::optional<double> timePlay = std::nullopt,
                             PlayMode mode = std::nullopt) = 0;
    /// Whether level wins and losses also feed the first-win statistics.
    virtual bool IsAuToLogFirstWin() const = 0;
    virtual void SetIsAuToLogFirstWin(bool autoLog) = 0;
    virtual void LogFirstWin(double firstWinRate, int level, PlayMode mode = std::nullopt) = 0;
    virtual void LogLevelLose(int level, std::optional<double> timePlay = std::nullopt,
                              PlayMode mode = std::nullopt) = 0;
    virtual void LogShowAd(std::string_view location, AdType type) = 0;
    /// `token` names the currency, "Gold".
    virtual void LogTokenEarn(std::string_view token, int volume, std::string_view position) = 0;
    virtual void LogTokenEarn(std::string_view token, double volume, std::string_view position) = 0;
    virtual void LogTokenSpend(std::string_view token, int volume, std::string_view position) = 0;
    virtual void LogTokenSpend(std::string_view token, double volume, std::string_view position) = 0;
    virtual void LogRewardCompleted(int rewardCount) = 0;
    virtual void LogInterstitialCompleted(int interstitialCount) = 0;
    virtual void LogSessionTimeCompleted(float sessionTime) = 0;
    virtual void LogLevelCompleted(int levelCount) = 0;
    virtual void LogDayLoginCompleted(int days) = 0;
    virtual void LogEvent(std::string_view eventName) = 0;
};

}  // namespace Vorlen
