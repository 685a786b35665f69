#pragma once

#include "engine/math/Math.h"
#include "engine/tween/Tween.h"

class Graphic;
class RectTransform;
class UiImage;

/// Tweens of what screens animate that is not the object's own transform. Each has the widget as its target, so
/// `Tweens::Kill` on the widget ends it.
namespace UiTweens {

/// The point of the canvas that the rect's pivot sits on, as last laid out.
Vec2 PivotOnCanvas(const RectTransform& rect);

Tween AnchoredPosition(RectTransform& rect, Vec2 to, float seconds);
Tween AnchoredX(RectTransform& rect, float to, float seconds);
Tween AnchoredY(RectTransform& rect, float to, float seconds);
/// Moves the rect's pivot to a canvas point, read when the tween starts from `destination` when given.
Tween CanvasMove(RectTransform& rect, Ref<RectTransform> destination, float seconds);
Tween CanvasMove(RectTransform& rect, Vec2 canvasPoint, float seconds);
Tween Alpha(Graphic& graphic, float to, float seconds);
Tween Fill(UiImage& image, float to, float seconds);

}  // namespace UiTweens
