#pragma once

#include <array>
#include <cstdint>
#include <string_view>

/// How the user plays a level.
enum class GameMode : int32_t {
    NONE = 0,
    /// Among AI hiders.
    HIDE = 1,
    /// As the seeker.
    SEEK = 2,
};

/// By value: "NONE", "HIDE", "SEEK". Stored keys use these names.
inline constexpr std::array<std::string_view, 3> kGameModeNames{"NONE", "HIDE", "SEEK"};

constexpr std::string_view GameModeName(GameMode mode) {
    const auto index = static_cast<size_t>(mode);
    return index < kGameModeNames.size() ? kGameModeNames[index] : std::string_view("NONE");
}
