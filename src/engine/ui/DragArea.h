#pragma once

#include "engine/base/Signal.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

/// A patch of screen that one finger at a time drags across, such as the look pad. Other fingers that land on it
/// are held and ignored.
class DragArea : public Component, public PointerHandler, public UiTicking {
public:
    /// The finger's id.
    Signal<int> onDown;
    Signal<int> onUp;

    bool IsHeld() const { return finger_.has_value(); }
    /// The holding finger's id, or -1.
    int Finger() const { return finger_.value_or(-1); }
    /// How far the finger moved this frame, in screen pixels, y up.
    Vec2 Delta() const { return delta_; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerMove(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event, bool inside) override;
    void Tick(float seconds) override;
    void OnDeactivated() override;

private:
    std::optional<int> finger_;
    Vec2 moved_;
    Vec2 delta_;
};
