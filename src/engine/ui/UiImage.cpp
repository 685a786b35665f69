/*
 * Turns a sprite and a rectangle into textured quads for the painter. `Draw` first settles the
 * area and the sprite's part of the texture, then draws one quad, up to nine pieces, a cut-off
 * strip or a fan of triangles. Areas have y going up while uv has v going down, so each path turns
 * the vertical axis over once.
 */
#include "engine/ui/UiImage.h"

#include "engine/ui/RadialFill.h"
#include "engine/ui/UiPainter.h"

namespace {

/// Where a point of `area` falls in `uv`, whose top is the area's top.
Vec2 UvAt(Vec2 point, Rect area, Rect uv) {
    // The floor on the size keeps an empty area from dividing by zero. A point at the area's top
    // has t.y = 1 and gets uv.y, the top of the uv.
    const Vec2 t = (point - area.Min()) / glm::max(area.Size(), Vec2(1e-6f));
    return {uv.x + t.x * uv.width, uv.y + (1 - t.y) * uv.height};
}

}  // namespace

void UiImage::SetNativeSize() {
    if (const Ref<RectTransform> rect = Rect(); rect && sprite) rect->SetSize(sprite.rect.Size());
}

std::optional<Vec2> UiImage::PreferredSize(float /*width*/) const {
    // A sliced sprite stretches between its borders, so its pixel size says nothing about the size
    // wanted.
    if (!sprite || type == Type::Sliced) return std::nullopt;
    return sprite.rect.Size();
}

Rect UiImage::SpriteUv() const {
    if (!sprite) return {0, 0, 1, 1};
    const Vec2 texture(sprite.texture->Width(), sprite.texture->Height());
    return {sprite.rect.x / texture.x, sprite.rect.y / texture.y, sprite.rect.width / texture.x,
            sprite.rect.height / texture.y};
}

Rect UiImage::DrawRect() const {
    const Ref<RectTransform> rect = Rect();
    ::Rect area = rect ? rect->LocalRect() : ::Rect{};
    // A height of zero in either would break the divisions below.
    if (!preserveAspect || !sprite || type == Type::Sliced || sprite.rect.height <= 0 || area.height <= 0) return area;
    const float aspect = sprite.rect.width / sprite.rect.height;
    const Vec2 pivot = rect->pivot;
    // The area is wider than the sprite, so the width gives way. For a square sprite in 200 by
    // 100, the width becomes 100 and a pivot of 0.5 moves x by 50, half of what was left over.
    if (area.width / area.height > aspect) {
        const float width = area.height * aspect;
        area.x += (area.width - width) * pivot.x;
        area.width = width;
    } else {
        const float height = area.width / aspect;
        area.y += (area.height - height) * pivot.y;
        area.height = height;
    }
    return area;
}

void UiImage::Draw(UiPainter& painter) const {
    const Color color = DrawColor();
    const ::Rect area = DrawRect();
    const ::Rect uv = SpriteUv();
    if (type == Type::Sliced && sprite && sprite.border != Vec4(0)) {
        DrawSliced(painter, area, color);
        return;
    }
    // Simple images end here, and so do sliced ones without a sprite or a border.
    if (type != Type::Filled) {
        painter.Rect(area, color, sprite.texture, uv);
        return;
    }
    const float amount = Clamp01(fillAmount);
    if (amount <= 0) return;
    if (fillMethod == FillMethod::Radial360) {
        DrawRadial(painter, area, color);
        return;
    }
    const int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
    ::Rect part = area;
    const bool fromFar = fillOrigin == 1;
    float* start = axis == 0 ? &part.x : &part.y;
    float* length = axis == 0 ? &part.width : &part.height;
    const float full = *length;
    *length = full * amount;
    // Filling from the far end moves the start, so that the far edge stays put. An area 100 high
    // filled to 0.25 from the top starts 75 higher and is 25 high.
    if (fromFar) *start += full - *length;
    const Vec2 low = part.Min();
    const Vec2 high = part.Max();
    // The uv is cut by the same share as the area, so a part-filled picture is cropped, not
    // squeezed.
    const Vec2 uvTop = UvAt(Vec2(low.x, high.y), area, uv);
    const Vec2 uvBottom = UvAt(Vec2(high.x, low.y), area, uv);
    painter.Rect(part, color, sprite.texture, {uvTop.x, uvTop.y, uvBottom.x - uvTop.x, uvBottom.y - uvTop.y});
}

void UiImage::DrawSliced(UiPainter& painter, ::Rect area, Color color) const {
    const ::Rect uv = SpriteUv();
    // Border widths in canvas units, shrunk together where the rectangle is too small for them.
    Vec4 border = sprite.border * borderScale;
    const Vec2 need(border.x + border.z, border.y + border.w);
    // Each axis shrinks by itself. Borders of 30 and 30 in a width of 40 are scaled by 40/60 to 20
    // each, which leaves the middle column no width.
    const Vec2 shrink = glm::min(Vec2(1), area.Size() / glm::max(need, Vec2(1e-6f)));
    border *= Vec4(shrink.x, shrink.y, shrink.x, shrink.y);
    const Vec2 texture(sprite.texture->Width(), sprite.texture->Height());
    // Taken from the sprite's own border, before `borderScale` and shrinking: those change the
    // size on the canvas, not which pixels are shown.
    const Vec4 uvBorder = sprite.border / Vec4(texture.x, texture.y, texture.x, texture.y);

    const float xs[4] = {area.x, area.x + border.x, area.x + area.width - border.z, area.x + area.width};
    const float ys[4] = {area.y, area.y + border.y, area.y + area.height - border.w, area.y + area.height};
    // The uv's top is the sprite's top, which is the area's top.
    const float us[4] = {uv.x, uv.x + uvBorder.x, uv.x + uv.width - uvBorder.z, uv.x + uv.width};
    // `ys` climbs from the bottom, so `vs` starts at the uv's bottom edge, its largest v, and
    // falls.
    const float vs[4] = {uv.y + uv.height, uv.y + uv.height - uvBorder.y, uv.y + uvBorder.w, uv.y};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const ::Rect piece{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
            if (piece.width <= 0 || piece.height <= 0) continue;
            // The piece's upper edge has the smaller v, so the uv starts at `vs[row + 1]`.
            const ::Rect pieceUv{us[column], vs[row + 1], us[column + 1] - us[column], vs[row] - vs[row + 1]};
            painter.Rect(piece, color, sprite.texture, pieceUv);
        }
    }
}

void UiImage::DrawRadial(UiPainter& painter, ::Rect area, Color color) const {
    const ::Rect uv = SpriteUv();
    const Vec2 center = area.Center();
    for (const auto& [a, b] :
         RadialFillSlices(center, area.Size() * 0.5f, fillOrigin, Clamp01(fillAmount), fillClockwise)) {
        // A triangle as a quad with two corners at one place; either winding draws.
        const std::array<Vec2, 4> corners{center, a, b, b};
        std::array<Vec2, 4> uvs;
        // Each corner is mapped through the whole area, so the picture stays still while the fill
        // sweeps over it.
        for (int k = 0; k < 4; ++k) uvs[k] = UvAt(corners[k], area, uv);
        painter.Quad(corners, uvs, color, sprite.texture);
    }
}
