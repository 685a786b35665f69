/*
 * Keeps the list of active cameras and works out each one's pose at most once a frame. Activation
 * lists a camera, numbers it and asks for a snap, which its next update uses up.
 */
#include "engine/camera/VirtualCamera.h"

#include "engine/base/RunStatic.h"
#include "engine/camera/CameraBrain.h"
#include "engine/time/Time.h"

namespace {

struct Registry {
    std::vector<VirtualCamera*> live;
    uint64_t activations = 0;
};

RunStatic<Registry> registry;

}  // namespace

const std::vector<VirtualCamera*>& VirtualCamera::Live() {
    return registry->live;
}

bool VirtualCamera::IsLive() const {
    return CameraBrain::IsShowing(*this);
}

void VirtualCamera::OnActivated() {
    registry->live.push_back(this);
    // The count only grows, so a camera activated again outranks equals activated before it.
    activation_ = ++registry->activations;
    resetDamping_ = true;
}

void VirtualCamera::OnDeactivated() {
    std::erase(registry->live, this);
}

void VirtualCamera::UpdatePose(float seconds) {
    if (updatedFrame_ == Time::FrameCount()) return;
    updatedFrame_ = Time::FrameCount();
    // The request is cleared before the pose is computed, so one made meanwhile lasts to the next
    // update.
    pose_ = ComputePose(seconds, std::exchange(resetDamping_, false));
}

CameraPose VirtualCamera::ComputePose(float /*seconds*/, bool /*snap*/) {
    const SceneObject& self = Object();
    const Quat rotation = lookAt ? LookAlong(lookAt->Position() - self.Position()) : self.Rotation();
    return {self.Position(), rotation, fieldOfView};
}
