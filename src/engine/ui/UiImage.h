#pragma once

#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

/// A sprite in its rectangle: whole, nine-sliced, or filled part of the way. Without a sprite, a plain colour.
class UiImage : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    Sprite sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    /// Where the fill starts. Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top.
    /// Radial: 0 bottom, 1 right, 2 top, 3 left.
    int fillOrigin = 0;
    /// From 0 (nothing) to 1 (all).
    float fillAmount = 1;
    bool fillClockwise = true;
    /// Keeps the sprite's proportions inside the rectangle, around its pivot.
    bool preserveAspect = false;
    /// Canvas units for each pixel of the sprite's nine-slice borders.
    float borderScale = 1;

    UiImage() = default;
    explicit UiImage(Sprite picture, Type kind = Type::Simple) : sprite(std::move(picture)), type(kind) {}

    /// Sizes the rectangle to the sprite's pixels.
    void SetNativeSize();

    void Draw(UiPainter& painter) const override;
    std::optional<Vec2> PreferredSize(float width) const override;

private:
    ::Rect SpriteUv() const;
    ::Rect DrawRect() const;
    void DrawSliced(UiPainter& painter, ::Rect area, Color color) const;
    void DrawRadial(UiPainter& painter, ::Rect area, Color color) const;
};
