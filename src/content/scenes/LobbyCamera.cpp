#include "content/scenes/LobbyCamera.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/render/Camera.h"

namespace {
/// Degrees below level: the steepest a lobby view climbs to, short of looking straight down.
constexpr float kSteepest = 75;

/// How far the top of a frame looks, from `reach` away from the target at `pitch` above the target's level, seeing
/// `half` above its middle (both in radians), to meet that level; without end when it looks over the level.
float TopDepth(float reach, float pitch, float half) {
    const float down = pitch - half;
    if (down <= 0) return std::numeric_limits<float>::infinity();
    return reach * std::sin(pitch) / std::sin(down);
}
}  // namespace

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
        const Vec3 framed = pose.position - target;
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
        // Seeing higher, its frame's top would rise over the hills into bare sky and its foot would reach only the
        // near lawn: it climbs round the target, as far as the frame's top rose, and where the framed picture's top
        // looked down at the ground, on until the top meets that ground no farther off than the framed one did, nor,
        // standing back, past where the camera stops drawing. The rest of the height is ground round the subject.
        const float framedHalf = fieldOfView * 0.5f * kDegToRad;
        const float half = pose.fieldOfView * 0.5f * kDegToRad;
        const Vec3 back = pose.position - target;
        const float reach = glm::length(back);
        const float along = glm::length(Vec2(back.x, back.z));
        if (half > framedHalf && along > 0) {
            const float framedPitch = std::atan2(framed.y, glm::length(Vec2(framed.x, framed.z)));
            const float steepest = std::max(framedPitch, kSteepest * kDegToRad);
            float pitch = std::min(framedPitch + half - framedHalf, steepest);
            float deepest = TopDepth(glm::length(framed), framedPitch, framedHalf);
            if (reach > glm::length(framed) && camera->farClip > 0) deepest = std::min(deepest, camera->farClip);
            if (std::isfinite(deepest) && TopDepth(reach, pitch, half) > deepest) {
                float low = pitch;
                float high = steepest;
                for (int i = 0; i < 24; ++i) {
                    pitch = (low + high) / 2;
                    (TopDepth(reach, pitch, half) > deepest ? low : high) = pitch;
                }
                pitch = high;
            }
            const Vec2 away = Vec2(back.x, back.z) / along;
            pose.position = target + reach * Vec3(away.x * std::cos(pitch), std::sin(pitch), away.y * std::cos(pitch));
            pose.rotation = LookAlong(target - pose.position);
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
