/*
 * Acts on a show or hide request when it differs from the remembered state, and otherwise at most
 * reorders the screen among its siblings.
 */
#include "screens/base/UICanvas.h"

#include "engine/ui/RectTransform.h"

Ref<RectTransform> UICanvas::Rect() {
    if (!rect_) rect_ = Get<RectTransform>();
    return rect_;
}

void UICanvas::Show(bool isShown, bool /*isHideMain*/) {
    if (isShown == isShow) {
        if (isShow && isAutoSetSortingLayer && Rect()) Rect()->Object().MoveToLast();
        return;
    }
    isShow = isShown;
    if (isShown) {
        if (isAutoSetSortingLayer && Rect()) Rect()->Object().MoveToLast();
        Object().SetActive(true);
        ActionOpen();
        return;
    }
    ActionClose();
    // Destruction needs `isDisableWhenClosed` false and `isDestroyWhenClosed` true; the other
    // three combinations switch the object off, ready to be shown again.
    if (isDisableWhenClosed || !isDestroyWhenClosed) {
        Object().SetActive(false);
    } else {
        Object().Destroy();
    }
}
