#pragma once

#include <array>
#include <memory>

#include "engine/math/Color.h"
#include "engine/render/DrawList2D.h"
#include "engine/ui/RectTransform.h"

class Texture;

/// Puts one element's quads into the frame's list: from its own units, through its canvas, to screen pixels from the
/// top left, faded by the groups above it and cut by the masks.
class UiPainter {
public:
    UiPainter(DrawList2D& list, Vec2 screenPixels, float scale);

    void SetTransform(const Mat3& toCanvas) { toCanvas_ = toCanvas; }
    void SetAlpha(float alpha) { alpha_ = alpha; }
    /// In canvas units; `DrawList2D::kNoClip` for none.
    void SetClip(Rect canvasClip);
    float Scale() const { return scale_; }
    /// Whether the transform neither turns nor mirrors, so that pixels can be snapped.
    bool IsUpright() const;

    /// `uv` in fractions of the texture from its top left; the rectangle's top takes the uv's top.
    void Rect(::Rect local, Color color, const std::shared_ptr<const Texture>& texture = nullptr,
              ::Rect uv = {0, 0, 1, 1});
    /// Corners clockwise on screen from the top left.
    void Quad(const std::array<Vec2, 4>& local, const std::array<Vec2, 4>& uvs, Color color,
              const std::shared_ptr<const Texture>& texture);
    /// A glyph's bitmap, `screenSize` pixels big with its top left at `localTopLeft`, snapped to whole pixels.
    void Glyph(Vec2 localTopLeft, Vec2 screenSize, ::Rect uv, Color color,
               const std::shared_ptr<const Texture>& texture);

    /// Screen pixels from the top left.
    Vec2 ToScreen(Vec2 local) const;

private:
    DrawList2D& list_;
    Vec2 screen_;
    float scale_;
    Mat3 toCanvas_{1};
    float alpha_ = 1;
    ::Rect clip_ = DrawList2D::kNoClip;
};
