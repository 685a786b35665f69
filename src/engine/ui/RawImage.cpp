/*
 * Draws the chosen part of a texture over the rectangle, and prefers that part's size in the
 * texture's pixels.
 */
#include "engine/ui/RawImage.h"

#include "engine/ui/UiPainter.h"

void RawImage::Draw(UiPainter& painter) const {
    if (const Ref<RectTransform> rect = Rect()) painter.Rect(rect->LocalRect(), DrawColor(), texture, uvRect);
}

std::optional<Vec2> RawImage::PreferredSize(float /*width*/) const {
    if (!texture) return std::nullopt;
    return Vec2(texture->Width(), texture->Height()) * uvRect.Size();
}
