#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/math/Color.h"

/// Pixels in memory, 8-bit RGBA, rows from the top. What textures, sprites, glyphs and screenshots are made of.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    Image() = default;
    Image(int width, int height, Rgba8 fill = {0, 0, 0, 0});

    bool IsEmpty() const { return width == 0 || height == 0; }
    Rgba8 At(int x, int y) const;
    void Set(int x, int y, Rgba8 color);

    /// False, with a log line, when it cannot be written.
    bool SavePng(const std::filesystem::path& file) const;
    static std::optional<Image> LoadPng(const std::filesystem::path& file);
};
