/*
 * Turns one finger's drag into a speed, shared through the static `delta`. The pointer events only
 * record which finger holds the pad; `OnFrame` then reads the movement from the drag area and
 * works the speed out afresh.
 */
#include "core/joysticks/RotationJoystick.h"

#include "core/camera/CameraController.h"
#include "engine/camera/FreeLookCamera.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/ui/DragArea.h"
#include "engine/ui/RectTransform.h"

namespace {

/// The horizontal drag is read against a screen this much wider than it is.
constexpr float kHorizontalShrink = 1.25f;

}  // namespace

void RotationJoystick::OnCreated() {
    Instance = this;
    if (!dragArea) dragArea = Get<DragArea>();
    if (!dragArea) return;
    dragArea->onDown.Subscribe(this, &RotationJoystick::OnPointerDown);
    dragArea->onUp.Subscribe(this, &RotationJoystick::OnPointerUp);
}

void RotationJoystick::OnStarted() {
    const Ref<RectTransform> rect = Get<RectTransform>();
    if (!rect || width <= 0) return;
    const Ref<RectTransform> root = rect->ParentRect();
    const float rootWidth = root ? root->Size().x : 0;
    // For a root 2000 wide and a `width` of 0.3 the size delta is -600.
    rect->sizeDelta = {-rootWidth * width, 0};
}

void RotationJoystick::OnActivated() {
    isPointerDown = false;
    delta = Vec2(0);
    const Ref<CameraController> camera = CameraController::Instance();
    if (camera && camera->FreeLookCamera) {
        // Takes over the input already on the camera's axes; the next `OnFrame` replaces it.
        delta = {camera->FreeLookCamera->xAxis.inputValue, camera->FreeLookCamera->yAxis.inputValue};
    }
}

void RotationJoystick::OnPointerDown(int pointer) {
    if (isPointerDown) return;
    isPointerDown = true;
    pointerId = pointer;
}

void RotationJoystick::OnPointerUp(int pointer) {
    // Another finger lifting must not end the drag of the one that holds the pad.
    if (pointer != pointerId) return;
    isPointerDown = false;
    delta = Vec2(0);
}

void RotationJoystick::OnFrame() {
    delta = Vec2(0);
    // The finger is looked up by its id: fingers that lifted before it must not shift it out of reach.
    const Touch* touch = isPointerDown ? Input::FindTouch(pointerId) : nullptr;
    const float step = Time::RealDelta();
    if (!touch || !dragArea || step <= 0) return;
    const Vec2 moved = dragArea->Delta();
    if (moved == Vec2(0)) return;
    const float screenWidth = Input::ScreenSize().x;
    // A move of 10 by 10 in 0.02 s is 500 a second each way; on a screen 1000 wide that gives 500
    // / 1250 = 0.4 across and 500 / 1000 = 0.5 up.
    delta = moved / step;
    delta.x /= screenWidth * kHorizontalShrink;
    delta.y /= screenWidth;
    if (SqrLength(delta) < kStillDrag) delta = Vec2(0);
}
