/*
 * Turns blanks in event names into underscores and tests names against the allowed form; other
 * characters pass through the conversion unchanged, so "level-1" still fails the test afterwards.
 */
#include "services/analytics/AnalyticsHelper.h"

#include <algorithm>

namespace Vorlen::AnalyticsHelper {

std::string ToValidEventString(std::string_view text) {
    std::string valid(text);
    std::ranges::replace(valid, ' ', '_');
    return valid;
}

bool IsValidEventString(std::string_view text) {
    const auto allowed = [](char c) {
        // Spelled-out ranges keep the answer independent of the locale, unlike std::isalnum.
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    };
    return !text.starts_with('_') && text.size() <= kMaxEventNameLength && std::ranges::all_of(text, allowed);
}

void AssertEventName(std::string_view) {}

}  // namespace Vorlen::AnalyticsHelper
