#pragma once

#include "engine/math/Color.h"
#include "engine/math/Math.h"

/// The light that is everywhere, and the sky. Shade is tinted violet, never grey. Belongs to the run.
struct RenderSettings {
    /// Shade on surfaces that face up and down; they blend by the surface's slope.
    Color ambientSky{0.76f, 0.74f, 0.92f, 1};
    Color ambientGround{0.80f, 0.66f, 0.74f, 1};
    /// The sky's gradient, from straight up down to the horizon.
    Color skyTop = Color::Hex(0x8FD8D0);
    Color skyHorizon = Color::Hex(0xFFF6E8);
    /// Used when no light stands in the scenes.
    Vec3 towardSun = Normalized(Vec3(0.7f, 0.9f, -0.62f));
    /// A dark tint of the surface, as the outlines take it: colour² × this + `outlineLift`.
    Color outlineTint{0.42f, 0.30f, 0.36f, 1};
    Color outlineLift{0.06f, 0.02f, 0.07f, 1};
    /// In pixels.
    float outlineWidth = 2;

    static RenderSettings& Current();
};
