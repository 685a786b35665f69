/*
 * Builds tweens from a getter and a setter over one property of a widget: anchored position,
 * colour alpha, fill amount or the pivot's place on the canvas. The setters capture a `Ref` to the
 * widget and change just their own component, so an X tween and a Y tween can run side by side.
 * The canvas moves have no stored property to write, so they measure the pivot anew and shift the
 * rect by the difference.
 */
#include "screens/base/UiTweens.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"

namespace UiTweens {

// The pivot is the origin of the rect's own space, so mapping (0, 0) to the canvas gives its place
// there.
Vec2 PivotOnCanvas(const RectTransform& rect) {
    return Affine::Apply(rect.ToCanvas(), Vec2(0));
}

namespace {

/// Moves the pivot by a canvas offset, through the parent's scale.
void ShiftOnCanvas(RectTransform& rect, Vec2 canvasOffset) {
    const Ref<RectTransform> parent = rect.ParentRect();
    // The last component is 0, which leaves the parent's translation out, as fits an offset rather
    // than a point. Under a parent scaled by 2, a canvas offset of (10, 0) adds (5, 0) to the
    // anchored position. Without a parent rect the offset is added unchanged.
    const Vec2 local = parent ? Vec2(glm::inverse(parent->ToCanvas()) * Vec3(canvasOffset, 0)) : canvasOffset;
    rect.anchoredPosition += local;
}

}  // namespace

Tween AnchoredPosition(RectTransform& rect, Vec2 to, float seconds) {
    Ref<RectTransform> target = rect;
    return Tweens::To(
        rect, [target] { return target->anchoredPosition; }, [target](Vec2 p) { target->anchoredPosition = p; }, to,
        seconds);
}

Tween AnchoredX(RectTransform& rect, float to, float seconds) {
    Ref<RectTransform> target = rect;
    return Tweens::To(
        rect, [target] { return target->anchoredPosition.x; }, [target](float x) { target->anchoredPosition.x = x; },
        to, seconds);
}

Tween AnchoredY(RectTransform& rect, float to, float seconds) {
    Ref<RectTransform> target = rect;
    return Tweens::To(
        rect, [target] { return target->anchoredPosition.y; }, [target](float y) { target->anchoredPosition.y = y; },
        to, seconds);
}

Tween CanvasMove(RectTransform& rect, Ref<RectTransform> destination, float seconds) {
    Ref<RectTransform> target = rect;
    // Each frame moves by what is left of the way, so a layout pass between frames cannot lose ground.
    const auto get = [target] { return PivotOnCanvas(*target); };
    const auto set = [target](Vec2 point) { ShiftOnCanvas(*target, point - PivotOnCanvas(*target)); };
    // Worked out once, at this call, so a destination that moves later is not followed. With no
    // destination the goal is the rect's present point, and the tween holds it there.
    const Vec2 to = destination ? PivotOnCanvas(*destination) : PivotOnCanvas(rect);
    return Tweens::To(rect, get, set, to, seconds);
}

Tween CanvasMove(RectTransform& rect, Vec2 canvasPoint, float seconds) {
    Ref<RectTransform> target = rect;
    const auto get = [target] { return PivotOnCanvas(*target); };
    const auto set = [target](Vec2 point) { ShiftOnCanvas(*target, point - PivotOnCanvas(*target)); };
    return Tweens::To(rect, get, set, canvasPoint, seconds);
}

Tween Alpha(Graphic& graphic, float to, float seconds) {
    Ref<Graphic> target = graphic;
    return Tweens::To(
        graphic, [target] { return target->color.a; }, [target](float a) { target->color.a = a; }, to, seconds);
}

Tween Fill(UiImage& image, float to, float seconds) {
    Ref<UiImage> target = image;
    return Tweens::To(
        image, [target] { return target->fillAmount; }, [target](float f) { target->fillAmount = f; }, to, seconds);
}

}  // namespace UiTweens
