#pragma once

#include "engine/base/Callback.h"
#include "engine/scene/Component.h"

class RectTransform;

/// Base of every full screen and most popups: the one rule for showing and hiding a screen. A screen takes its data
/// through a set-up call of its own; the hub and the game's states open and close it only through `Show`.
class UICanvas : public Component {
public:
    /// On closing, destroy the object instead of switching it off; honoured only while `isDisableWhenClosed` is false.
    bool isDestroyWhenClosed = false;
    bool isDisableWhenClosed = true;
    /// On every show, repeated ones too, draw on top of the parent's other children.
    bool isAutoSetSortingLayer = true;
    /// After the screen has been shown.
    Callback<> ActionOpen;
    /// When the screen is being hidden, before its object goes.
    Callback<> ActionClose;

    bool IsShow() const { return isShow; }
    /// Its own rectangle, looked up once.
    Ref<RectTransform> Rect();

    void OnCreated() override {}
    /// `isHideMain` is taken from callers and changes nothing. A repeated show only brings the screen to the front.
    virtual void Show(bool isShown, bool isHideMain);
    virtual void OnBackPressed() { Show(false, true); }

protected:
    /// Starts false whatever the object's activity: a hide request on a screen never shown leaves it up.
    bool isShow = false;

private:
    Ref<RectTransform> rect_;
};
