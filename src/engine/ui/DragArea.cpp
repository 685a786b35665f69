#include "engine/ui/DragArea.h"

#include "engine/ui/Canvas.h"

void DragArea::OnPointerDown(const PointerEvent& event) {
    if (finger_) return;
    finger_ = event.finger;
    onDown.Raise(event.finger);
}

void DragArea::OnPointerMove(const PointerEvent& event) {
    if (finger_ == event.finger) moved_ += event.delta * Canvas::Scale();
}

void DragArea::OnPointerUp(const PointerEvent& event, bool /*inside*/) {
    if (finger_ != event.finger) return;
    finger_.reset();
    onUp.Raise(event.finger);
}

void DragArea::Tick(float /*seconds*/) {
    // The frame's moves came in before this, so the whole frame reads one figure.
    delta_ = moved_;
    moved_ = Vec2(0);
}

void DragArea::OnDeactivated() {
    finger_.reset();
    moved_ = delta_ = Vec2(0);
}
