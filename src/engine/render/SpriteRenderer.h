#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

/// The material that sprites, lines and particles draw with unless given another: unlit, alpha-blended, two-sided.
/// One for the run, shared.
MaterialPtr DefaultSpriteMaterial();

/// A flat picture in the world, on its object's XY plane facing -Z, or turned toward the camera.
class SpriteRenderer : public Renderer {
public:
    ::Sprite sprite;
    Color color = kWhite;
    bool flipX = false;
    bool flipY = false;
    /// Faces whoever looks at it.
    bool billboard = false;

    SpriteRenderer();

    /// In units, from the sprite's pixels and its pixels per unit.
    Vec2 Size() const;

    ::Bounds Bounds() const override;
    RenderShape Shape(const ViewPoint& view) const override;
    PropertySheet OverridesFor(int slot) const override;

private:
    Mat4 Placement(const ViewPoint* view) const;

    mutable MeshData quad_;
};
