/*
 * Outcome of a level check, with NotDecided while play goes on.
 */
#pragma once

#include <cstdint>

namespace Quenda {

enum class LevelResult : int32_t { NotDecided = 0, Win = 1, Lose = 2 };

}  // namespace Quenda
