#pragma once

#include "engine/math/Math.h"

/// One finger's news for the widget that holds it.
struct PointerEvent {
    int finger = 0;
    /// Screen pixels from the bottom left, as `Input` gives them.
    Vec2 screen;
    /// In canvas units, y up.
    Vec2 canvas;
    /// Since the last event, in canvas units.
    Vec2 delta;
};

/// What a widget does with the fingers that begin on it. Each finger is held, to its end, by the widget it began on,
/// unless that one hands a drag on to one above it. Implemented by components.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;

    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    virtual void OnPointerMove(const PointerEvent& /*event*/) {}
    /// `inside`: released over this widget, with nothing over it there. A drag handed on ends with inside false.
    virtual void OnPointerUp(const PointerEvent& /*event*/, bool /*inside*/) {}

    /// Buttons let a scroll view above them take a finger that starts to drag.
    virtual bool HandsDragsOn() const { return false; }
    /// Scroll views take such fingers.
    virtual bool TakesDrags() const { return false; }
};

/// Widgets that move on their own, as the screens' clock runs, even while the game is suspended.
class UiTicking {
public:
    virtual ~UiTicking() = default;
    virtual void Tick(float seconds) = 0;
};
