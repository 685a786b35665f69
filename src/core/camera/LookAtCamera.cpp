/*
 * Takes the camera's object once at the start, copies its forward and up each frame, and switches
 * itself off if it found none.
 */
#include "core/camera/LookAtCamera.h"

#include "core/camera/CameraController.h"
#include "engine/render/Camera.h"

void LookAtCamera::OnStarted() {
    const Ref<CameraController> controller = CameraController::Instance();
    if (controller && controller->Camera()) _camera = &controller->Camera()->Object();
    if (!_camera) SetEnabled(false);
}

void LookAtCamera::OnFrame() {
    if (_camera) Object().SetForward(_camera->Forward(), _camera->Up());
}
