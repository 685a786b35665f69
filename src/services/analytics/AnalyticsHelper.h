#pragma once

#include <string>
#include <string_view>

namespace Vorlen {

/// Checks on event names.
namespace AnalyticsHelper {

inline constexpr size_t kMaxEventNameLength = 40;

/// Blanks become "_".
std::string ToValidEventString(std::string_view text);
/// ASCII letters, digits and "_" only, not starting with "_", at most 40 characters.
bool IsValidEventString(std::string_view text);
/// Does nothing.
void AssertEventName(std::string_view name);

}  // namespace AnalyticsHelper

}  // namespace Vorlen
