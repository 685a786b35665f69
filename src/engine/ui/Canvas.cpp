/*
 * Derives scale and size from the current screen on each call, and is registered with UiSystem
 * while active.
 */
#include "engine/ui/Canvas.h"

#include "engine/input/Input.h"
#include "engine/ui/UiSystem.h"

float Canvas::ScaleFor(Vec2 screenPixels) {
    // A 2400 x 1080 screen gives min(1.25, 1) = 1, so the canvas is 2400 units wide.
    return std::min(screenPixels.x / kReferenceSize.x, screenPixels.y / kReferenceSize.y);
}

float Canvas::Scale() {
    return ScaleFor(Input::ScreenSize());
}

Vec2 Canvas::Size() {
    return Input::ScreenSize() / Scale();
}

bool Canvas::IsRoot() const {
    // Starts at the parent, so its own Canvas does not count.
    for (Ref<SceneObject> up = Object().Parent(); up; up = up->Parent()) {
        if (up->Get<Canvas>()) return false;
    }
    return true;
}

void Canvas::OnActivated() {
    arrival_ = UiSystem::Register(*this);
}

void Canvas::OnDeactivated() {
    UiSystem::Unregister(*this);
}
