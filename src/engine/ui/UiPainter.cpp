/*
 * Turns an element's quads into screen pixels and adds them to the draw list. Transform, alpha and
 * clip stay as last set and apply to the calls that follow, so they are set for each element
 * before it draws. Canvas y goes up and screen y goes down, so every conversion flips it.
 */
#include "engine/ui/UiPainter.h"

UiPainter::UiPainter(DrawList2D& list, Vec2 screenPixels, float scale)
    : list_(list), screen_(screenPixels), scale_(scale) {}

void UiPainter::SetClip(::Rect canvasClip) {
    // The mark for no clip is kept as it is, since scaling and rounding would make it an ordinary
    // rectangle.
    if (canvasClip == DrawList2D::kNoClip) {
        clip_ = canvasClip;
        return;
    }
    // Whole pixels, so that a list cut at its edge does not flicker as it scrolls.
    const float left = std::round(canvasClip.x * scale_);
    const float right = std::round((canvasClip.x + canvasClip.width) * scale_);
    // The canvas top becomes the smaller y. On a screen 1000 high at scale 2, a clip from y 100 to
    // 150 runs from 700 to 800.
    const float top = std::round(screen_.y - (canvasClip.y + canvasClip.height) * scale_);
    const float bottom = std::round(screen_.y - canvasClip.y * scale_);
    clip_ = {left, top, std::max(right - left, 0.0f), std::max(bottom - top, 0.0f)};
}

bool UiPainter::IsUpright() const {
    // The matrix's first two columns are where the local x and y axes point on the canvas.
    return std::abs(toCanvas_[0].y) < 1e-4f && std::abs(toCanvas_[1].x) < 1e-4f && toCanvas_[0].x > 0 &&
           toCanvas_[1].y > 0;
}

Vec2 UiPainter::ToScreen(Vec2 local) const {
    const Vec2 canvas = Affine::Apply(toCanvas_, local);
    return {canvas.x * scale_, screen_.y - canvas.y * scale_};
}

void UiPainter::Rect(::Rect local, Color color, const std::shared_ptr<const Texture>& texture, ::Rect uv) {
    const Vec2 a = local.Min();
    const Vec2 b = local.Max();
    const Vec2 ua = uv.Min();
    const Vec2 ub = uv.Max();
    Quad({Vec2(a.x, b.y), b, Vec2(b.x, a.y), a}, {ua, Vec2(ub.x, ua.y), ub, Vec2(ua.x, ub.y)}, color, texture);
}

void UiPainter::Quad(const std::array<Vec2, 4>& local, const std::array<Vec2, 4>& uvs, Color color,
                     const std::shared_ptr<const Texture>& texture) {
    const Color faded = color.WithAlpha(color.a * alpha_);
    if (faded.a <= 0) return;
    std::array<Vec2, 4> corners;
    for (int i = 0; i < 4; ++i) corners[i] = ToScreen(local[i]);
    list_.AddQuad(corners, uvs, faded, texture, clip_);
}

void UiPainter::Glyph(Vec2 localTopLeft, Vec2 screenSize, ::Rect uv, Color color,
                      const std::shared_ptr<const Texture>& texture) {
    const Color faded = color.WithAlpha(color.a * alpha_);
    if (faded.a <= 0) return;
    const Vec2 a = ToScreen(localTopLeft);
    std::array<Vec2, 4> corners;
    if (IsUpright()) {
        // Pixel for pixel, as the bitmap was made, scaled only when the element is.
        const Vec2 size = screenSize * Vec2(toCanvas_[0].x, toCanvas_[1].y);
        // Only the corner is rounded; rounding the size too would stretch the bitmap.
        const Vec2 at = glm::round(a);
        corners = {at, at + Vec2(size.x, 0), at + size, at + Vec2(0, size.y)};
    } else {
        // The size is already in screen pixels, so `scale_` is left out and only the element's own
        // turn and scale apply.
        const Vec2 across = Vec2(toCanvas_[0]) * screenSize.x;
        const Vec2 down = -Vec2(toCanvas_[1]) * screenSize.y;
        const auto flip = [](Vec2 v) { return Vec2(v.x, -v.y); };
        corners = {a, a + flip(across), a + flip(across) + flip(down), a + flip(down)};
    }
    const Vec2 ua = uv.Min();
    const Vec2 ub = uv.Max();
    list_.AddQuad(corners, {ua, Vec2(ub.x, ua.y), ub, Vec2(ua.x, ub.y)}, faded, texture, clip_);
}
