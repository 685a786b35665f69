#pragma once

#include <memory>

#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

/// A texture, or part of it, stretched over its rectangle: a camera's picture, a map.
class RawImage : public Graphic {
public:
    std::shared_ptr<const Texture> texture;
    /// The part shown, in fractions of the texture from its top left.
    ::Rect uvRect{0, 0, 1, 1};

    void Draw(UiPainter& painter) const override;
    std::optional<Vec2> PreferredSize(float width) const override;
};
