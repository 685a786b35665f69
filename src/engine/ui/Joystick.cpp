/*
 * Turns a finger, a scripted hold or the keys into one value, in that order of precedence on each
 * tick. Every source ends in SetValue, which applies the dead zone and moves the handle. The first
 * finger down owns the stick until it lifts or the stick is deactivated.
 */
#include "engine/ui/Joystick.h"

#include "engine/input/Input.h"
#include "engine/scene/Registry.h"
#include "engine/ui/RectTransform.h"

namespace {

Registry<Joystick>& Sticks() {
    static Registry<Joystick> sticks;
    return sticks;
}

}  // namespace

Joystick::Joystick() {
    Sticks().Add(this);
}

Ref<Joystick> Joystick::Named(std::string_view name) {
    const std::vector<Ref<Joystick>> found = Sticks().Active([&](const Joystick& stick) { return stick.name == name; });
    return found.empty() ? Ref<Joystick>() : found.front();
}

void Joystick::Hold(Vec2 value) {
    if (value == Vec2(0)) {
        held_.reset();
        SetValue(Vec2(0));
        return;
    }
    // Kept apart from `value_`, so that a finger can push the stick meanwhile and Release falls
    // back to the hold.
    held_ = ClampLength(value, 1.0f);
    SetValue(*held_);
}

void Joystick::OnPointerDown(const PointerEvent& event) {
    if (finger_ || !background) return;
    finger_ = event.finger;
    if (mode == Mode::Floating) {
        // The background goes where the finger is, measured from the stick's own pivot.
        restPosition_ = background->anchoredPosition;
        // With both anchors on the stick's pivot, `anchoredPosition` is the finger's point in the
        // stick's local units.
        background->anchorMin = background->anchorMax = Get<RectTransform>()->pivot;
        background->anchoredPosition = Get<RectTransform>()->CanvasToLocal(event.canvas);
        centre_ = event.canvas;
    } else {
        centre_ = background->CanvasCenter();
    }
    PushTo(event.canvas);
}

void Joystick::OnPointerMove(const PointerEvent& event) {
    if (finger_ == event.finger) PushTo(event.canvas);
}

void Joystick::OnPointerUp(const PointerEvent& event, bool /*inside*/) {
    if (finger_ == event.finger) Release();
}

void Joystick::PushTo(Vec2 canvasPoint) {
    const float radius = background->CanvasRect().width * 0.5f;
    // A background not laid out yet has no width to divide by; the value then stays as it was.
    if (radius <= 0) return;
    // On a background 200 wide, a finger 50 right of the centre gives 0.5; past the rim the length
    // stays 1.
    SetValue(ClampLength((canvasPoint - centre_) / radius, 1.0f));
}

void Joystick::SetValue(Vec2 value) {
    // Values past the dead zone are not rescaled: with 0.2, a push of 0.1 becomes 0 and one of
    // 0.25 stays 0.25.
    value_ = glm::length(value) < deadZone ? Vec2(0) : value;
    PlaceHandle();
}

void Joystick::PlaceHandle() {
    if (!handle || !background) return;
    const float radius = background->Size().x * 0.5f;
    handle->anchorMin = handle->anchorMax = Vec2(0.5f);
    handle->anchoredPosition = value_ * radius * handleRange;
}

void Joystick::Release() {
    finger_.reset();
    if (mode == Mode::Floating && background) background->anchoredPosition = restPosition_;
    SetValue(held_.value_or(Vec2(0)));
}

void Joystick::Tick(float /*seconds*/) {
    // Again once laid out, for a stick pushed before its background had a size.
    PlaceHandle();
    if (finger_ || held_ || !keys) return;
    const auto key = [](Key a, Key b) { return Input::IsKeyHeld(a) || Input::IsKeyHeld(b) ? 1.0f : 0.0f; };
    // Opposite keys cancel out; normalizing keeps a diagonal at length 1, about 0.71 on each axis.
    const Vec2 push(key(Key::D, Key::Right) - key(Key::A, Key::Left), key(Key::W, Key::Up) - key(Key::S, Key::Down));
    SetValue(Normalized(push));
}

void Joystick::OnDeactivated() {
    if (finger_) Release();
    // After Release, which would otherwise put the held value back.
    held_.reset();
    SetValue(Vec2(0));
}
