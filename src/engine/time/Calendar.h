#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// A second on the local wall clock.
struct Moment {
    static constexpr int64_t kSecondsPerDay = 86400;

    /// Since 1970-01-01 00:00:00 on that clock.
    int64_t seconds = 0;

    /// Reads "YYYY-MM-DD" or "YYYY-MM-DD HH:MM:SS"; none for anything else.
    static std::optional<Moment> Parse(std::string_view text);

    /// "YYYY-MM-DD"
    std::string DateText() const;
    /// "YYYY-MM-DD HH:MM:SS"
    std::string Text() const;

    /// Counts up by one at every midnight.
    int64_t DayNumber() const;
    Moment StartOfDay() const { return {DayNumber() * kSecondsPerDay}; }

    Moment operator+(int64_t laterBySeconds) const { return {seconds + laterBySeconds}; }
    int64_t operator-(Moment earlier) const { return seconds - earlier.seconds; }
    auto operator<=>(const Moment&) const = default;  // NOLINT(modernize-use-nullptr): clang-tidy 14 misreads it
};

/// The run's wall clock. It is the device's until it is set; from then on it moves with the run's real time.
namespace Calendar {

Moment Now();
void Set(Moment now);

}  // namespace Calendar
