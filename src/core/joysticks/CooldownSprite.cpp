/*
 * Shows a share by scaling the bar along x, and turns the whole object to the camera frame by
 * frame.
 */
#include "core/joysticks/CooldownSprite.h"

#include <algorithm>

#include "core/camera/CameraController.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

void CooldownSprite::OnStarted() {
    mainCamera = CameraController::Instance();
}

void CooldownSprite::SetValue(float percent) {
    if (cooldownBar) cooldownBar->Object().SetLocalScale(Vec3(std::clamp(percent, 0.0f, 1.0f), 1, 1));
}

void CooldownSprite::OnFrame() {
    if (!mainCamera || !mainCamera->Camera()) return;
    const Vec3 toCamera = mainCamera->Camera()->Object().Position() - Object().Position();
    // With the camera exactly on the sprite there is no direction to face, so the last one stays.
    if (SqrLength(toCamera) > 0) Object().SetForward(toCamera);
}
