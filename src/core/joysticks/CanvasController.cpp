/*
 * Switches the movement stick and the look pad, either at once or after the camera's blend. The
 * delayed path is a sequence that looks at the camera brain frame by frame and ends in the same
 * `SetActive` as the direct one.
 */
#include "core/joysticks/CanvasController.h"

#include "core/camera/CameraController.h"
#include "core/joysticks/RotationJoystick.h"
#include "engine/camera/CameraBrain.h"
#include "engine/ui/Joystick.h"
#include "gameplay/panel/UiInteractInput.h"

namespace Quenda::Crandle {

void CanvasController::OnAwake() {
    if (!MovementJoystick) MovementJoystick = Object().GetInChildren<Joystick>(Search::IncludeInactive);
    if (!RotationJoystick) RotationJoystick = Object().GetInChildren<::RotationJoystick>(Search::IncludeInactive);
}

void CanvasController::SetActive(bool active) {
    if (MovementJoystick) MovementJoystick->SetEnabled(active);
    if (RotationJoystick) RotationJoystick->SetActive(active);
}

void CanvasController::WaitForCameraThenSetActive(bool active) {
    // An older wait left running could finish after this one and put its own state over the newer
    // request.
    StopAllSequences();
    StartSequence(WaitThenSetActive(active));
}

// A missing camera or brain counts as settled, so a wait ends instead of keeping the controls
// back.
bool CanvasController::IsCameraBlending() {
    const Ref<::CameraController> camera = ::CameraController::Instance();
    return camera && camera->CameraBrain && camera->CameraBrain->IsBlending();
}

Sequence CanvasController::WaitThenSetActive(bool active) {
    // The brain starts its blend in the camera step of the frame that asked for it.
    co_await NextFrame();
    while (IsCameraBlending()) co_await NextFrame();
    SetActive(active);
}

void CanvasController::SetBlockInputWhenInteract(bool active) {
    if (MovementJoystick) MovementJoystick->SetEnabled(!active);
    if (UiInteractInput::Instance) UiInteractInput::Instance->SetBlockBtnWhenInteracting(active);
}

}  // namespace Quenda::Crandle
