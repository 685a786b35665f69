#include "content/scenes/LobbyCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"

CameraPose LobbyCamera::ComputePose(float seconds, bool snap) {
    CameraPose pose = VirtualCamera::ComputePose(seconds, snap);
    const Ref<Camera> camera = Camera::Main();
    const float aspect = camera ? camera->Aspect() : 0;
    if (aspect <= 0 || aspect >= keptAspect) return pose;
    // The tangent of half the height that sees, on this screen, as wide as the kept one sees.
    const float wanted = std::tan(fieldOfView * 0.5f * kDegToRad) * keptAspect / aspect;
    const float widestHere = std::max(widest, fieldOfView);
    const float most = std::tan(widestHere * 0.5f * kDegToRad);
    if (wanted <= most) {
        pose.fieldOfView = 2 * std::atan(wanted) * kRadToDeg;
        return pose;
    }
    pose.fieldOfView = widestHere;
    pose.position = target + (pose.position - target) * (wanted / most);
    return pose;
}
