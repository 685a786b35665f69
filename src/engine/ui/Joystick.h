#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

class RectTransform;

/// An on-screen stick. A finger that comes down on its area pushes the handle away from the background's centre;
/// the value is that push in [-1, 1] on each axis, 1 at the background's rim. A floating stick first moves its
/// background under the finger and goes back when the finger lifts.
class Joystick : public Component, public PointerHandler, public UiTicking {
public:
    enum class Mode { Fixed, Floating };

    /// What the game finds it by, such as "Movement".
    std::string name;
    Mode mode = Mode::Fixed;
    Ref<RectTransform> background;
    Ref<RectTransform> handle;
    /// How far the handle goes, in background radii.
    float handleRange = 1;
    /// Pushes shorter than this share of the radius count as none.
    float deadZone = 0;
    /// With no finger on it, W A S D or the arrow keys push it.
    bool keys = false;

    Joystick();

    /// The first active stick of that name, or none.
    static Ref<Joystick> Named(std::string_view name);

    Vec2 Value() const { return value_; }
    float Horizontal() const { return value_.x; }
    float Vertical() const { return value_.y; }
    bool IsHeld() const { return finger_.has_value(); }
    /// Holds it at a value, for the scripted player; zero lets go.
    void Hold(Vec2 value);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerMove(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event, bool inside) override;
    void Tick(float seconds) override;
    void OnDeactivated() override;

private:
    void PushTo(Vec2 canvasPoint);
    void SetValue(Vec2 value);
    void PlaceHandle();
    void Release();

    std::optional<int> finger_;
    std::optional<Vec2> held_;
    Vec2 value_;
    Vec2 centre_;
    Vec2 restPosition_;
};
