#pragma once

#include "content/models/Palette.h"
#include "engine/modelling/Model.h"

/// The finishes the props are made of.
namespace Surfaces {

inline constexpr Color kWood = Color::Hex(0xD9945A);
inline constexpr Color kDarkWood = Color::Hex(0x9A6240);
inline constexpr Color kSky = Color::Hex(0x7CC4F0);
inline constexpr Color kPink = Color::Hex(0xFF9DB5);
inline constexpr Color kLeaf = Color::Hex(0x62CB6E);
inline constexpr Color kLightLeaf = Color::Hex(0x8EE06A);
inline constexpr Color kLavender = Color::Hex(0xB79CEB);
inline constexpr Color kWhiteware = Color::Hex(0xF4FBFF);

inline Surface Matte(Color color) {
    return {.color = color};
}

/// Painted wood and plastic toys shine a little.
inline Surface Glossy(Color color, float gloss = 0.15f) {
    return {.color = color, .gloss = gloss};
}

/// Lamp shades and pictures: they show their own colour and take no outline.
inline Surface Glowing(Color color, float emission = 0.85f) {
    return {.color = color, .emission = emission, .outlined = false};
}

}  // namespace Surfaces
