#include "content/scenes/LobbyCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"

CameraPose LobbyCamera::ComputePose(float seconds, bool snap) {
    CameraPose pose = VirtualCamera::ComputePose(seconds, snap);
    const Ref<Camera> camera = Camera::Main();
    const float aspect = camera ? camera->Aspect() : 0;
    const float strip = std::clamp(clearLeft, 0.0f, 0.5f);
    const float share = 1 - strip;
    // Wide enough, the kept picture stands clear of the strip with the target in the middle of the screen.
    if (aspect <= 0 || aspect * (1 - 2 * strip) >= keptAspect) return pose;
    const float tangent = std::tan(fieldOfView * 0.5f * kDegToRad);
    // Of the target's place across the screen, as the tangent of its angle from the middle, to the right.
    float aside = 0;
    if (aspect * share < keptAspect) {
        // The tangent of half the height that sees, on this screen, as wide as the kept one sees in the part of the
        // width it keeps to.
        const float wanted = tangent * keptAspect / aspect / share;
        const float widestHere = std::max(widest, fieldOfView);
        const float most = std::tan(widestHere * 0.5f * kDegToRad);
        if (wanted <= most) {
            pose.fieldOfView = 2 * std::atan(wanted) * kRadToDeg;
        } else {
            pose.fieldOfView = widestHere;
            pose.position = target + (pose.position - target) * (wanted / most);
        }
        // In the middle of the rest: right of the middle by half the strip.
        aside = strip * std::tan(pose.fieldOfView * 0.5f * kDegToRad) * aspect;
    } else {
        // The kept picture fits beside the strip as it is: moved right just far enough to clear it.
        aside = tangent * (keptAspect - aspect * (1 - 2 * strip));
    }
    // Turned left, the target moves right of the middle.
    pose.rotation = pose.rotation * glm::angleAxis(-std::atan(aside), kUp);
    return pose;
}
