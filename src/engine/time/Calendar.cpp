/*
 * Converts between written dates and a count of seconds on the local wall clock, and tells the
 * current one. Parsing and printing use the chrono calendar with no time zone, so every day has
 * 86400 seconds. The zone comes in at one place, where `Now` reads the device's clock.
 */
#include "engine/time/Calendar.h"

#include <fmt/core.h>

#include <chrono>
#include <ctime>

#include "engine/base/RunStatic.h"
#include "engine/time/Time.h"

namespace {

namespace chrono = std::chrono;

constexpr std::string_view kPattern = "0000-00-00 00:00:00";
constexpr size_t kDateLength = 10;

bool FitsPattern(std::string_view text) {
    if (text.size() != kDateLength && text.size() != kPattern.size()) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        const bool isDigit = text[i] >= '0' && text[i] <= '9';
        // A 0 in the pattern stands for any digit; other characters must match as they are. A date
        // alone is held against the first ten.
        if (kPattern[i] == '0' ? !isDigit : text[i] != kPattern[i]) return false;
    }
    return true;
}

// A clock that was set: it showed `moment` when `Time::SinceLaunch` read `at`.
struct Setting {
    Moment moment;
    double at;
};

RunStatic<std::optional<Setting>> setting;

}  // namespace

std::optional<Moment> Moment::Parse(std::string_view text) {
    if (!FitsPattern(text)) return std::nullopt;
    const auto number = [text](size_t at, size_t digits) {
        // The pattern check leaves only digits here, so stoi cannot throw. In a date alone,
        // positions 11, 14 and 17 lie past the end and give 0, which is midnight.
        return at < text.size() ? std::stoi(std::string(text.substr(at, digits))) : 0;
    };
    const chrono::year_month_day date = chrono::year(number(0, 4)) / number(5, 2) / number(8, 2);
    const int hour = number(11, 2);
    const int minute = number(14, 2);
    const int second = number(17, 2);
    // The pattern lets through days that do not exist, such as 2023-02-29; `ok` turns them down.
    if (!date.ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
    return Moment{chrono::sys_days(date).time_since_epoch().count() * kSecondsPerDay + hour * 3600 + minute * 60 +
                  second};
}

std::string Moment::DateText() const {
    const chrono::year_month_day date{chrono::sys_days(chrono::days(DayNumber()))};
    return fmt::format("{:04}-{:02}-{:02}", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                       static_cast<unsigned>(date.day()));
}

std::string Moment::Text() const {
    const int64_t time = *this - StartOfDay();
    return fmt::format("{} {:02}:{:02}:{:02}", DateText(), time / 3600, time / 60 % 60, time % 60);
}

int64_t Moment::DayNumber() const {
    // Rounds down, where plain division would round toward zero: second -1 belongs to day -1, not
    // day 0. `Text` relies on this to get a time of day that is not negative.
    return chrono::floor<chrono::days>(chrono::seconds(seconds)).count();
}

Moment Calendar::Now() {
    // Only whole seconds count: set at 10.5 and read at 13.2, the clock has moved by 2.
    if (const auto& set = *setting) return set->moment + static_cast<int64_t>(Time::SinceLaunch() - set->at);
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The offset is the one in force at this moment, daylight saving included.
    return {now + local.tm_gmtoff};
}

void Calendar::Set(Moment now) {
    *setting = Setting{now, Time::SinceLaunch()};
}
