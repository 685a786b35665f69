/*
 * Stores pixels as tightly packed RGBA bytes and moves them to and from PNG files through stb. The
 * stb implementations are compiled here, so their defines must not be repeated in another source
 * file of the program.
 */
#include "engine/render/Image.h"

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include "engine/base/Log.h"

Image::Image(int width, int height, Rgba8 fill) : width(width), height(height) {
    // Widened before multiplying, so that a large picture does not overflow int.
    rgba.resize(static_cast<size_t>(width) * height * 4);
    for (size_t i = 0; i < rgba.size(); i += 4) {
        rgba[i] = fill.r;
        rgba[i + 1] = fill.g;
        rgba[i + 2] = fill.b;
        rgba[i + 3] = fill.a;
    }
}

Rgba8 Image::At(int x, int y) const {
    // The caller keeps x and y inside the picture. At width 4, pixel (1, 2) starts at byte (2 * 4
    // + 1) * 4 = 36.
    const uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

void Image::Set(int x, int y, Rgba8 color) {
    uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
    p[0] = color.r;
    p[1] = color.g;
    p[2] = color.b;
    p[3] = color.a;
}

bool Image::SavePng(const std::filesystem::path& file) const {
    // The last argument is the bytes per row, without padding.
    if (IsEmpty() || !stbi_write_png(file.c_str(), width, height, 4, rgba.data(), width * 4)) {
        Log::Error("Cannot write the picture {}", file.string());
        return false;
    }
    return true;
}

std::optional<Image> Image::LoadPng(const std::filesystem::path& file) {
    int width = 0;
    int height = 0;
    int channels = 0;
    // The 4 asks for RGBA whatever the file holds; `channels` receives the file's own count.
    stbi_uc* pixels = stbi_load(file.c_str(), &width, &height, &channels, 4);
    if (!pixels) return std::nullopt;
    Image image;
    image.width = width;
    image.height = height;
    // Copied before stb's buffer is freed.
    image.rgba.assign(pixels, pixels + static_cast<size_t>(width) * height * 4);
    stbi_image_free(pixels);
    return image;
}
