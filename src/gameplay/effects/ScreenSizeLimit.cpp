/*
 * Rescales the object after each frame's movement, from its distance to the main camera.
 */
#include "gameplay/effects/ScreenSizeLimit.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

void ScreenSizeLimit::OnLateFrame() {
    const Ref<Camera> view = Camera::Main();
    if (!view || view->orthographic || height <= 0) return;
    const float distance = glm::distance(view->Object().Position(), Object().Position());
    // With a 60 degree view at distance 10 this is about 11.5 units, so a height of 1 is scaled to
    // about 0.29.
    const float viewHeight = 2 * distance * std::tan(view->fieldOfView * 0.5f * kDegToRad);
    Object().SetLocalScale(std::clamp(tallestOnScreen * viewHeight / height, 0.0f, 1.0f));
}
