/*
 * Draws square, opaque pictures by working out a colour for each pixel. The patterns hand Draw a
 * function that lays colours over one another with Mix, using SmoothStep as a soft mask, so a
 * later layer covers an earlier one. Distances are shares of the picture, which keeps a pattern
 * the same at every size.
 */
#include "engine/modelling/ProceduralTextures.h"

#include <functional>
#include <glm/gtc/noise.hpp>

#include "engine/math/Math.h"

namespace ProceduralTextures {

namespace {

Color Mix(Color a, Color b, float t) {
    return a + (b - a) * t;
}

}  // namespace

Image Draw(int size, const std::function<Color(Vec2 uv)>& colorAt) {
    Image image(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const Vec2 uv = (Vec2(x, y) + 0.5f) / static_cast<float>(size);
            image.Set(x, y, Rgba8::From(colorAt(uv).WithAlpha(1)));
        }
    }
    return image;
}

Image Stripes(int size, Color a, Color b, int bands, float share) {
    return Draw(size, [&](Vec2 uv) {
        const float f = std::fmod(uv.y * bands, 1.0f);
        // Distance from the middle of band `a`, in band widths; soft over a fortieth of a band.
        const float edge = std::abs(f - 0.5f) - (1 - share) / 2;
        // Below zero is `a`, above is `b`, so `share` is the part of each band that `b` takes: at
        // 0.3, `a` fills 0.15 to 0.85.
        return Mix(a, b, SmoothStep(-0.015f, 0.015f, edge));
    });
}

Image StarWallpaper(int size, Color ground, Color stripe, Color star, Color middle) {
    return Draw(size, [&](Vec2 uv) {
        Color c = Mix(ground, stripe, SmoothStep(0.24f, 0.25f, std::abs(uv.x - 0.5f)));
        // The last two are halves of one flower on the left and right edges, which meet when the
        // picture repeats.
        for (Vec2 at : {Vec2(0.5f, 0.25f), Vec2(0, 0.75f), Vec2(1, 0.75f)}) {
            const Vec2 d = uv - at;
            // The outline's radius swings between 0.05 and 0.09 five times round; negative values
            // lie inside the flower.
            const float petals = glm::length(d) - 0.07f - 0.02f * std::cos(5 * std::atan2(d.x, d.y));
            c = Mix(star, c, SmoothStep(-0.004f, 0.004f, petals));
            c = Mix(middle, c, SmoothStep(0.022f, 0.03f, glm::length(d)));
        }
        return c;
    });
}

Image WoodPlanks(int size, Color light, Color dark, Color seam, int rows) {
    return Draw(size, [&](Vec2 uv) {
        const float row = std::floor(uv.y * rows);
        // Each row is shifted by its own amount, and each plank of it gets its own tone.
        const float x = uv.x * 2 + std::fmod(row * 0.382f, 1.0f) * 2;
        // Two planks span the picture. The plank cut by its side edge has numbers 2 apart at
        // either end, and the remainder by 2 below gives both the same tone.
        const float plank = std::floor(x);
        const float tone = std::fmod(std::abs(std::sin(row * 12.9f + std::fmod(plank, 2.0f) * 78.2f) * 437.5f), 1.0f);
        Color c = Mix(light, dark, tone);
        // The noise repeats every 4 units across, just as far as `uv.x * 4` runs, so the grain
        // meets itself at the sides.
        const float grain = glm::perlin(Vec2(uv.x * 4, uv.y * 16 + tone * 9), Vec2(4, 100));
        c = c * (1 + 0.03f * std::sin(uv.y * 330 + 5 * grain));
        const float across = std::min(std::fmod(uv.y * rows, 1.0f), 1 - std::fmod(uv.y * rows, 1.0f));
        // A plank is half the picture long, four rows at the default 8, so this puts both
        // distances in row heights and the seams come out equally wide.
        const float along = std::min(x - plank, 1 - (x - plank)) * 4;
        return Mix(seam, c, SmoothStep(0.008f, 0.04f, std::min(across, along)));
    });
}

}  // namespace ProceduralTextures
