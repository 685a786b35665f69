/*
 * Computes the pictures for walls, floors and a house's outside, pixel by pixel. Small painters
 * return a plain Image for a pattern, and Share turns it into a repeating texture. Wallpaper and
 * Floor each draw a picture when it is first asked for and keep it in a map, and Siding keeps its
 * single one in the same spirit, so later callers share the texture. TileSize gives the scale that
 * goes with each pattern, so a change to a pattern's repeat count also changes its size in the
 * room.
 */
#include "content/textures/HouseTextures.h"

#include <functional>
#include <glm/gtc/noise.hpp>
#include <map>

#include "content/models/Palette.h"
#include "engine/modelling/ProceduralTextures.h"

namespace HouseTextures {

namespace {

using ProceduralTextures::Draw;
using ProceduralTextures::SmoothStep;

// Clamped, so callers may pass a `t` beyond 0 to 1 and get the plain end colour.
Color Mix(Color a, Color b, float t) {
    return a + (b - a) * Clamp01(t);
}

/// Upright stripes: the kit draws its stripes across, and wallpaper hangs them down.
Image UprightStripes(int size, Color a, Color b) {
    const Image across = ProceduralTextures::Stripes(size, a, b, 2, 0.5f);
    Image turned(size, size);
    for (int y = 0; y < size; ++y) {
        // Swaps the axes: pixel (10, 40) is read from (40, 10). This works because the picture is
        // square.
        for (int x = 0; x < size; ++x) turned.Set(x, y, across.At(y, x));
    }
    return turned;
}

Image Dots(int size, Color ground, Color dot) {
    return Draw(size, [&](Vec2 uv) {
        // Two dots a tile, set diagonally, so the rows are staggered.
        float d = 1;
        for (Vec2 at : {Vec2(0.25f, 0.25f), Vec2(0.75f, 0.75f)}) {
            const Vec2 off = glm::abs(uv - at);
            // Measures the shorter way round the tile's edge: from 0.95 to a dot at 0.25 is 0.3,
            // not 0.7. A dot moved onto the edge would thus still join its other half on the next
            // copy.
            d = std::min(d, glm::length(glm::min(off, 1.0f - off)));
        }
        return Mix(dot, ground, SmoothStep(0.085f, 0.095f, d));
    });
}

Image Checks(int size, Color ground, Color band) {
    return Draw(size, [&](Vec2 uv) {
        // Gingham: bands both ways, darker where they cross.
        const auto in = [](float v) { return SmoothStep(0.23f, 0.25f, std::abs(std::fmod(v * 2, 1.0f) - 0.5f)); };
        const float across = in(uv.x);
        const float down = in(uv.y);
        // One band alone mixes in half of the colour. A crossing gives 0.5 * 2 + 0.3 = 1.3, which
        // Mix holds at 1, the full band colour.
        return Mix(ground, band, 0.5f * (across + down) + 0.3f * across * down);
    });
}

Image Tiles(int size, Color light, Color dark, Color grout) {
    return Draw(size, [&](Vec2 uv) {
        // Four cells each way. The number must stay even, or two tiles of the same colour would
        // meet where the picture repeats.
        const Vec2 cell = uv * 4.0f;
        const Vec2 inCell = glm::fract(cell);
        const bool odd = (static_cast<int>(cell.x) + static_cast<int>(cell.y)) % 2 != 0;
        // Distance to the cell's nearest side, in cells: pure grout below 0.02, pure tile from
        // 0.05.
        const float edge = std::min(std::min(inCell.x, 1 - inCell.x), std::min(inCell.y, 1 - inCell.y));
        return Mix(grout, odd ? dark : light, SmoothStep(0.02f, 0.05f, edge));
    });
}

Image Pile(int size, Color base, float roughness, float scale) {
    return Draw(size, [&](Vec2 uv) {
        // Each noise repeats after as many cells as it spans across the picture, so the edges
        // match; `scale` must be a whole number for that. The weights add up to 1, so `roughness`
        // is roughly the largest relative change in brightness.
        const float n =
            glm::perlin(uv * scale, Vec2(scale)) * 0.6f + glm::perlin(uv * scale * 4.0f, Vec2(scale * 4)) * 0.4f;
        return base * (1 + roughness * n);
    });
}

std::shared_ptr<const Texture> Share(Image image) {
    // Repeat lets one small picture cover a whole wall, and the mipmaps keep its fine pattern from
    // shimmering at a distance.
    return std::make_shared<const Texture>(std::move(image), Texture::Filter::Mipmapped, Texture::Wrap::Repeat,
                                           Texture::Keep::DrawnOnly);
}

}  // namespace

std::shared_ptr<const Texture> Wallpaper(Paper paper) {
    static std::map<Paper, std::shared_ptr<const Texture>> made;
    // A reference into the map: a first request adds an empty pointer, and the assignment in the
    // switch fills the cache itself. A paper without a case would come back null.
    std::shared_ptr<const Texture>& texture = made[paper];
    if (texture) return texture;
    switch (paper) {
        case Paper::MintStars:
            texture = Share(ProceduralTextures::StarWallpaper(256, Palette::kMint, Color::Hex(0xA6E4DA),
                                                              Color::Hex(0xFFF8E0), Color::Hex(0xFFD36B)));
            break;
        case Paper::CoralStripes:
            texture = Share(UprightStripes(128, Color::Hex(0xFFB3A8), Color::Hex(0xFFE3D6)));
            break;
        case Paper::LemonDots: texture = Share(Dots(128, Color::Hex(0xFFE9A0), Palette::kCream)); break;
        case Paper::SkyChecks: texture = Share(Checks(128, Color::Hex(0xDDF1FA), Color::Hex(0x9ED3EE))); break;
        case Paper::Cream: texture = Share(Pile(64, Palette::kCream, 0.02f, 4)); break;
    }
    return texture;
}

std::shared_ptr<const Texture> Floor(Flooring flooring) {
    static std::map<Flooring, std::shared_ptr<const Texture>> made;
    std::shared_ptr<const Texture>& texture = made[flooring];
    if (texture) return texture;
    // As with the papers, a new flooring needs a case here, or its callers get null.
    switch (flooring) {
        case Flooring::Planks:
            texture =
                Share(ProceduralTextures::WoodPlanks(512, Palette::kHoney, Color::Hex(0xF2C083), Color::Hex(0xB97B4C)));
            break;
        case Flooring::Tiles:
            texture = Share(Tiles(128, Palette::kCream, Color::Hex(0xBFE9E4), Color::Hex(0xD9CFC4)));
            break;
        case Flooring::Carpet: texture = Share(Pile(128, Color::Hex(0xC7B3E8), 0.06f, 16)); break;
        case Flooring::Lawn: texture = Share(Pile(128, Color::Hex(0x8ED46F), 0.12f, 8)); break;
    }
    return texture;
}

std::shared_ptr<const Texture> Siding() {
    static const std::shared_ptr<const Texture> made = Share(Draw(256, [](Vec2 uv) {
        // Height up the wall, as walls map the picture.
        const float h = uv.y;
        constexpr float kPlinth = 0.075f;
        constexpr float kTrim = 0.965f;
        constexpr int kBoards = 12;
        const Color stone = Color::Hex(0xD9A79B);
        const Color cap = Color::Hex(0xF4E4D6);
        const Color board = Color::Hex(0xFFE2BE);
        const Color lap = Color::Hex(0xEBBA94);
        // The bands are tested from the ground up and each returns, so the order matters: stone to
        // 0.075, cap to 0.087, trim above 0.965, and boards for what is left.
        if (h < kPlinth) {
            // Dressed stone, with a faint mottle and a joint every so often.
            const float n = glm::perlin(uv * Vec2(16, 4), Vec2(16, 4));
            // Positive only within 0.05 of a whole number of sixths, which gives six joints across
            // the picture. One straddles the edge, so it stays whole when repeated.
            const float joint = SmoothStep(0.0f, 0.03f, std::abs(std::fmod(uv.x * 6, 1.0f) - 0.5f) - 0.45f);
            return stone * (1 + 0.05f * n) * (1 - 0.12f * joint);
        }
        if (h < kPlinth + 0.012f) return cap;
        if (h > kTrim) return Mix(cap, Palette::kCream, (h - kTrim) / (1 - kTrim));
        // Lapped boards: each casts a thin shadow on the one below.
        const float f = (h - kPlinth - 0.012f) / (kTrim - kPlinth - 0.012f) * kBoards;
        const float in = f - std::floor(f);
        // Noise that varies along a board but not up it. The step of 3.1 takes each board to
        // another row of the noise, and the period of 24 makes the grain meet at the picture's
        // sides.
        const float grain = glm::perlin(Vec2(uv.x * 24, std::floor(f) * 3.1f), Vec2(24, 64));
        return Mix(lap, board, SmoothStep(0.0f, 0.16f, in)) * (1 + 0.025f * grain);
    }));
    return made;
}

// A smaller size means more copies: a wall 13 units long shows the stars' picture 13 / 2.6 = 5
// times.
float TileSize(Paper paper) {
    // The stars stand about a unit and a third apart, as in the nursery's paper.
    return paper == Paper::MintStars ? 2.6f : 4;
}

float TileSize(Flooring flooring) {
    switch (flooring) {
        case Flooring::Planks: return 12;
        // The picture holds four cells each way, so one floor tile is 8 / 4 = 2 units wide.
        case Flooring::Tiles: return 8;
        // Carpet and lawn share this size, and a new flooring would get it too unless given a
        // case.
        default: return 10;
    }
}

}  // namespace HouseTextures
