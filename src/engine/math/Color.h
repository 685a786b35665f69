#pragma once

#include <cstdint>

/// Channels from 0 to 1, as they appear on screen; alpha is not premultiplied.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// `Color::Hex(0xFF8577)`
    static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
        return {(rgb >> 16 & 255) / 255.0f, (rgb >> 8 & 255) / 255.0f, (rgb & 255) / 255.0f, alpha};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    constexpr bool operator==(const Color&) const = default;
};

/// One pixel as stored: 0 to 255 a channel.
struct Rgba8 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    /// A channel from 0 to 1, clamped, to the nearest of 0 to 255.
    static constexpr uint8_t Channel(float v) {
        // Non-negative by the clamp, so adding a half and truncating rounds to nearest.
        return static_cast<uint8_t>((v < 0 ? 0 : v > 1 ? 1 : v) * 255 + 0.5f);  // NOLINT(bugprone-incorrect-roundings)
    }

    static constexpr Rgba8 From(Color c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }
    constexpr Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    constexpr bool operator==(const Rgba8&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};
