#pragma once

#include <cstdint>
#include <string>

/// The game's states. The id of each state inside `GameFSM` is its value.
enum class GameState : int32_t {
    LOBBY = 0,
    PRE_START_GAME = 1,
    REVIVE = 2,
    IN_GAME = 3,
    END_GAME = 4,
    SHOW_ROLE = 5,
    /// Nothing leads to these two, although both have their actions.
    CHOOSE_ROLE = 6,
    CHOOSE_TRAP = 7,
    CHOOSE_SKIN = 8,
};

/// "IN_GAME"; the number for a value outside the enumeration.
std::string GameStateName(GameState state);
