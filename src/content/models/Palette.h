#pragma once

#include "engine/math/Color.h"

/// The colours the game's look is built from.
namespace Palette {

inline constexpr Color kMint = Color::Hex(0x8FD8D0);
inline constexpr Color kHoney = Color::Hex(0xE3A566);
inline constexpr Color kCoral = Color::Hex(0xFF8577);
inline constexpr Color kYellow = Color::Hex(0xFFD45E);
inline constexpr Color kCream = Color::Hex(0xFFF6E8);
/// Outlines of faces, pupils, mouths.
inline constexpr Color kInk = Color::Hex(0x3A2238);

}  // namespace Palette
