#pragma once

#include <functional>

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/render/Image.h"

/// Pictures drawn by formula, square and `size` pixels a side. Each tiles with itself.
namespace ProceduralTextures {

/// A picture of `colorAt` each pixel's middle, by its place in [0, 1] from the top left; alpha is made opaque.
Image Draw(int size, const std::function<Color(Vec2 uv)>& colorAt);

/// Eases from 0 at `from` to 1 at `to`, flat at both ends.
inline float SmoothStep(float from, float to, float x) {
    const float t = Clamp01((x - from) / (to - from));
    return t * t * (3 - 2 * t);
}

/// Bands across the picture, `bands` of each colour from top to bottom, with soft edges: a jumper's stripes.
Image Stripes(int size, Color a, Color b, int bands = 1, float share = 0.5f);

/// Upright stripes of two tints with five-pointed flowers of stars between them, as on a nursery's wallpaper.
Image StarWallpaper(int size, Color ground, Color stripe, Color star, Color middle);

/// Rows of planks in two tones of wood, with grain and dark seams; the rows are staggered.
Image WoodPlanks(int size, Color light, Color dark, Color seam, int rows = 8);

}  // namespace ProceduralTextures
