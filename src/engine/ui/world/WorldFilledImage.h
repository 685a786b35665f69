#pragma once

#include <vector>

#include "engine/render/SpriteRenderer.h"

/// A sprite in the world shown part of the way: health bars over thieves, the ring that counts down a hiding time.
/// Facing the camera or fixed, as any sprite. The cut is made for each view from the fill settings, so changing them
/// every frame costs nothing until it is drawn.
class WorldFilledImage : public SpriteRenderer {
public:
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    FillMethod fillMethod = FillMethod::Horizontal;
    /// Where the fill starts. Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top.
    /// Radial: 0 bottom, 1 right, 2 top, 3 left.
    int fillOrigin = 0;
    /// From 0 (nothing) to 1 (all).
    float fillAmount = 1;
    /// As seen from the front, which the camera sees of a billboard.
    bool fillClockwise = true;

    /// The part shown, in the sprite's own plane and units with its pivot at the origin: triangles in `indices`,
    /// texture coordinates in `uvs`. Empty when nothing is filled.
    MeshData Filled() const;

    RenderShape Shape(const ViewPoint& view) const override;

private:
    mutable MeshData fill_;
};
