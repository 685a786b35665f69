/*
 * Finds its rectangle on first use and, by default, counts all of it as touchable.
 */
#include "engine/ui/Graphic.h"

Ref<RectTransform> Graphic::Rect() const {
    // A failed search is not remembered, so a rectangle added later is found.
    if (!rect_) rect_ = Get<RectTransform>();
    return rect_;
}

bool Graphic::Covers(Vec2 localPoint) const {
    const Ref<RectTransform> rect = Rect();
    return rect && rect->LocalRect().Contains(localPoint);
}
