/*
 * Each late frame, scales a hint's arrow by the camera's distance from its middle, and hides it
 * outright when nothing is left.
 */
#include "content/world/HintGiveWay.h"

#include "content/world/WorldModels.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

void HintGiveWay::OnLateFrame() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera || !model) return;
    // The arrow's middle, half its height over the point it stands on.
    const Vec3 middle = Object().Position() + Object().Up() * (WorldModels::kHintArrowHeight * 0.5f);
    const float distance = glm::length(camera->Object().Position() - middle);
    // At the defaults, 2.5 units away gives 0.5; `gone` must stay below `from`.
    const float shown = glm::smoothstep(gone, from, distance);
    if (shown == shown_) return;
    shown_ = shown;
    model->SetActive(shown > 0);
    if (shown > 0) model->SetLocalScale(Vec3(shown));
}
