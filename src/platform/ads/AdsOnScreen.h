#pragma once

#include <optional>
#include <string_view>

/// What the local ad services have on screen, for the scripted driver's `ad` field: "consent", "appOpen",
/// "interstitial" or "rewarded"; none when nothing is up.
std::optional<std::string_view> AdOnScreen();
