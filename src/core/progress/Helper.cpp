/*
 * Formats pairs of time numbers, tells whether a stored day has passed and draws a coin reward.
 * Both public formatters go through FormatPair and differ in their unit letters.
 */
#include "core/progress/Helper.h"

#include <fmt/core.h>

#include "engine/math/Random.h"
#include "engine/time/Calendar.h"

namespace {

std::string TwoDigits(int number) {
    // The width is a minimum: 5 gives "05" and 120 stays "120".
    return fmt::format("{:02}", number);
}

std::string FormatPair(int first, int second, bool isSpaceSpecial, char firstUnit, char secondUnit) {
    if (isSpaceSpecial) return fmt::format("{}{} {}{}", TwoDigits(first), firstUnit, TwoDigits(second), secondUnit);
    return fmt::format("{}:{}", TwoDigits(first), TwoDigits(second));
}

}  // namespace

std::string Helper::FormatTime(int minute, int second, bool isSpaceSpecial) {
    return FormatPair(minute, second, isSpaceSpecial, 'M', 'S');
}

std::string Helper::FormatTimeIgnorSecond(int hour, int minute, bool isSpaceSpecial) {
    return FormatPair(hour, minute, isSpaceSpecial, 'H', 'M');
}

bool Helper::CheckNewDay(std::string_view stringTimeCheck, bool /*isUnbiasedTime*/) {
    if (stringTimeCheck.empty()) return true;
    const std::optional<Moment> checked = Moment::Parse(stringTimeCheck);
    if (!checked) return true;
    // Compares calendar days, not elapsed hours: 23:59 yesterday against 00:01 today is a new day.
    // A stored date in the future gives false until the calendar has passed it.
    return Calendar::Now().DayNumber() > checked->DayNumber();
}

int Helper::GetRandomGoldReward() {
    return Random::Range(100, 250);
}
