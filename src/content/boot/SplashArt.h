#pragma once

#include "engine/render/Texture.h"

/// The boot screen's pictures, drawn once for the process.
namespace SplashArt {

inline constexpr int kTitleWidth = 720;
inline constexpr int kTitleHeight = 480;
inline constexpr int kBarWidth = 900;
inline constexpr int kBarHeight = 56;

/// A baby peeking over a cushion with a finger to its lips, and a trail of small footprints tiptoeing away.
Sprite Title();
/// The loading bar's fill at its full length, so that filling part of it cuts it rather than squeezing its ends.
Sprite BarFill();

}  // namespace SplashArt
