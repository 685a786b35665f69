/*
 * Turns the object fully towards the gameplay camera, then keeps only the yaw, so it stays upright
 * however high the camera is.
 */
#include "gameplay/panel/TutorialLookCamera.h"

#include "core/camera/CameraController.h"
#include "engine/render/Camera.h"

void TutorialLookCamera::OnLateFrame() {
    const Ref<CameraController> controller = CameraController::Instance();
    if (!controller || !controller->Camera()) return;
    Object().LookAt(controller->Camera()->Object().Position());
    eulerAngleTemp = Object().Euler();
    Object().SetEuler({0, eulerAngleTemp.y, 0});
}
