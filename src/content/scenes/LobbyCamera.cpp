#include "content/scenes/LobbyCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"

CameraPose LobbyCamera::ComputePose(float seconds, bool snap) {
    CameraPose pose = VirtualCamera::ComputePose(seconds, snap);
    const Ref<Camera> camera = Camera::Main();
    const float aspect = camera ? camera->Aspect() : 0;
    if (aspect <= 0 || aspect >= keptAspect) return pose;
    // The tangent of half the height that sees, on this screen, as wide as the kept one sees in the part of the
    // width it keeps to.
    const float share = 1 - std::clamp(clearLeft, 0.0f, 0.5f);
    const float wanted = std::tan(fieldOfView * 0.5f * kDegToRad) * keptAspect / aspect / share;
    const float widestHere = std::max(widest, fieldOfView);
    const float most = std::tan(widestHere * 0.5f * kDegToRad);
    if (wanted <= most) {
        pose.fieldOfView = 2 * std::atan(wanted) * kRadToDeg;
    } else {
        pose.fieldOfView = widestHere;
        pose.position = target + (pose.position - target) * (wanted / most);
    }
    // Turned left, the target moves right of the middle by half the strip kept clear.
    const float halfAcross = std::tan(pose.fieldOfView * 0.5f * kDegToRad) * aspect;
    pose.rotation = pose.rotation * glm::angleAxis(-std::atan((1 - share) * halfAcross), kUp);
    return pose;
}
