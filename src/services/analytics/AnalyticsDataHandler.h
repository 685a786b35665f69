#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/time/Calendar.h"
#include "services/analytics/IAnalytics.h"

namespace Vorlen {

/// The counters that analytics keeps in the store, every key under "vorlen_analytic_". A counter whose milestone
/// has been logged holds a negative marker from then on.
namespace AnalyticsDataHandler {

inline constexpr std::string_view kRewardCount = "vorlen_analytic_reward_count";
inline constexpr std::string_view kInterstitialCount = "vorlen_analytic_interstitial_count";
inline constexpr std::string_view kSessionTime = "vorlen_analytic_session_count";
inline constexpr std::string_view kLevelCount = "vorlen_analytic_level_count";
inline constexpr std::string_view kDayCount = "vorlen_analytic_day_count";
inline constexpr std::string_view kLastPlayedDay = "vorlen_analytic_last_played_day";
inline constexpr std::string_view kFirstVersion = "vorlen_analytic_first_version";
inline constexpr std::string_view kFirstWinRateData = "vorlen_analytic_first_win_rate_data";

/// Rewarded videos closed.
int RewardCount();
void SetRewardCount(int count);
/// Interstitial closes.
int InterstitialCount();
void SetInterstitialCount(int count);
/// Seconds in the foreground, counted at each pause.
float SessionTime();
void SetSessionTime(float seconds);
/// Levels completed.
int LevelCount();
void SetLevelCount(int count);
/// New calendar days played.
int DayCount();
void SetDayCount(int count);
/// The last day the day tracker ran; today when none is stored, none when the stored text is no date.
std::optional<Moment> LastPlayedDay();
void SetLastPlayedDay(Moment day);
/// Reported as the user property "install_version"; the running version until one is stored.
std::string FirstVersion();
void SetFirstVersion(std::string_view version);

}  // namespace AnalyticsDataHandler

/// How often each level has been played and won, by mode, kept in the store across runs.
namespace FirstWinRate {

/// A mode left out and the empty mode are the same.
struct Key {
    int32_t level = 0;
    std::string mode;

    bool operator==(const Key&) const = default;
    std::string ToString() const;
    void Fields(auto& json) {
        json("level", level);
        json("mode", mode);
    }
};

struct Value {
    int32_t levelPlayedCount = 0;
    int32_t winCount = 0;

    bool win() const { return winCount > 0; }
    std::string ToString() const;
    void Fields(auto& json) {
        json("levelPlayedCount", levelPlayedCount);
        json("winCount", winCount);
    }
};

struct Result {
    bool isFirstWin = false;
    double winRate = 0;

    std::string ToString() const;
};

/// Counts one play of the level in that mode, and one win when won, and stores the table.
Result RecordLevel(int level, PlayMode mode, bool isWon);

}  // namespace FirstWinRate

}  // namespace Vorlen
