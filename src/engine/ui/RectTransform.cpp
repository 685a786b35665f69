/*
 * Turns anchors, pivot and size into a local rectangle, with the pivot at its origin, and a matrix
 * from there to the canvas. Arrange skips the work when nothing it depends on has changed since
 * the last Rearrange. Place and SetSize write the rectangle at once, but the matrix, which the
 * canvas queries use, waits for the next Arrange.
 */
#include "engine/ui/RectTransform.h"

#include <glm/matrix.hpp>

RectTransform& RectTransform::Stretch(float inset) {
    anchorMin = Vec2(0);
    anchorMax = Vec2(1);
    anchoredPosition = Vec2(0);
    // With a centred pivot this leaves the inset on each side: in a parent 200 wide, an inset of
    // 10 gives 180.
    sizeDelta = Vec2(-2 * inset);
    return *this;
}

RectTransform& RectTransform::Place(Vec2 anchor, Vec2 position, Vec2 size) {
    anchorMin = anchorMax = pivot = anchor;
    anchoredPosition = position;
    sizeDelta = size;
    rect_ = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    // The rectangle no longer comes from Rearrange, so the next Arrange must not go by its
    // remembered inputs.
    arranged_ = false;
    return *this;
}

void RectTransform::SetSize(Vec2 size) {
    // The span between the anchors is the parent's share, as last laid out.
    const Vec2 span = rect_.Size() - sizeDelta;
    // Stretched across 300 with a sizeDelta of -20, the rectangle is 280 and the span 300; asking
    // for 250 sets -50.
    sizeDelta = size - span;
    rect_ = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    arranged_ = false;
}

Rect RectTransform::CanvasRect() const {
    return Affine::Bound(toCanvas_, rect_);
}

Vec2 RectTransform::CanvasCenter() const {
    return Affine::Apply(toCanvas_, rect_.Center());
}

Vec2 RectTransform::CanvasToLocal(Vec2 canvasPoint) const {
    return Affine::Apply(glm::inverse(toCanvas_), canvasPoint);
}

Ref<RectTransform> RectTransform::ParentRect() const {
    // Ancestors without a rectangle are stepped over.
    for (Ref<SceneObject> up = Object().Parent(); up; up = up->Parent()) {
        if (Ref<RectTransform> rect = up->Get<RectTransform>()) return rect;
    }
    return {};
}

void RectTransform::Arrange(Rect parentRect, const Mat3& parentToCanvas) {
    const SceneObject& object = Object();
    const Vec3 localScale = object.LocalScale();
    const Quat turn = object.LocalRotation();
    const ArrangedFrom& from = arrangedFrom_;
    // Every input that Rearrange reads must be compared here and stored in arrangedFrom_, or a
    // change to it would leave a stale layout.
    if (arranged_ && SameBits(from.anchoredPosition, anchoredPosition) && SameBits(from.turn, turn) &&
        SameBits(from.parentToCanvas, parentToCanvas) && SameBits(from.parentRect, parentRect) &&
        SameBits(from.sizeDelta, sizeDelta) && SameBits(from.anchorMin, anchorMin) &&
        SameBits(from.anchorMax, anchorMax) && SameBits(from.pivot, pivot) && SameBits(from.scale, localScale) &&
        SameBits(from.feedbackScale, feedbackScale_)) {
        return;
    }
    Rearrange(parentRect, parentToCanvas);
}

void RectTransform::Rearrange(Rect parentRect, const Mat3& parentToCanvas) {
    const SceneObject& object = Object();
    const Vec3 localScale = object.LocalScale();
    const Quat turn = object.LocalRotation();
    arrangedFrom_ = {parentRect,       parentToCanvas, anchorMin,  anchorMax, pivot,
                     anchoredPosition, sizeDelta,      localScale, turn,      feedbackScale_};
    arranged_ = true;

    const Vec2 parentMin = parentRect.Min();
    const Vec2 parentSize = parentRect.Size();
    const Vec2 anchorLow = parentMin + parentSize * anchorMin;
    const Vec2 anchorHigh = parentMin + parentSize * anchorMax;
    // Anchors that meet make sizeDelta the whole size; anchors apart add their span to it.
    const Vec2 size = anchorHigh - anchorLow + sizeDelta;
    const Vec2 pivotAt = glm::mix(anchorLow, anchorHigh, pivot) + anchoredPosition;
    rect_ = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    arrangedAt_ = anchoredPosition;

    const Vec3 scale = localScale * feedbackScale_;
    // Most of a layout stands unturned, and reads back as exactly no turn.
    const float degrees = turn == Quat() ? 0.0f : ToEuler(turn).z;
    // Read from the right: scale and turn about the pivot, move the pivot to its place in the
    // parent, then go to the canvas.
    toCanvas_ = parentToCanvas * Affine::Translate(pivotAt) * Affine::RotateScale(degrees, {scale.x, scale.y});
}

namespace Affine {

Mat3 Translate(Vec2 offset) {
    Mat3 m(1);
    m[2] = Vec3(offset, 1);
    return m;
}

Mat3 RotateScale(float degrees, Vec2 scale) {
    // Positive turns are counter-clockwise on screen, as z rotations look from the front.
    const float c = std::cos(degrees * kDegToRad);
    const float s = std::sin(degrees * kDegToRad);
    Mat3 m(1);
    m[0] = Vec3(c * scale.x, s * scale.x, 0);
    m[1] = Vec3(-s * scale.y, c * scale.y, 0);
    return m;
}

Rect Bound(const Mat3& m, Rect rect) {
    const Vec2 a = rect.Min();
    const Vec2 b = rect.Max();
    Vec2 low(kInfinity);
    Vec2 high(-kInfinity);
    // A turned rectangle can have any corner outermost, so all four are tried.
    for (const Vec2& corner : {a, Vec2(b.x, a.y), b, Vec2(a.x, b.y)}) {
        const Vec2 p = Apply(m, corner);
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

}  // namespace Affine
