#pragma once

#include <optional>
#include <vector>

#include "engine/camera/CameraBlend.h"
#include "engine/camera/CameraPose.h"
#include "engine/scene/Component.h"

/// A view that a `CameraBrain` can show: of all the active and enabled ones the brain takes the one of highest
/// priority, and of equal ones the one activated last. This base is a fixed camera: it stands where its object
/// stands, looking along the object's forward axis, or at `lookAt` when that is set (lobby framings, a camera
/// that watches one character).
class VirtualCamera : public Component {
public:
    int priority = 10;
    /// Vertical, in degrees.
    float fieldOfView = 60;
    /// What the camera keeps to; a fixed camera does not move with it.
    Ref<SceneObject> follow;
    /// What the camera turns to face.
    Ref<SceneObject> lookAt;
    /// How a brain passes to this camera and back from it, in place of the brain's own way; a camera that moves
    /// itself from the view as it stood cuts, where a straight blend would pass through whoever stands between.
    std::optional<CameraBlend> blend;

    /// As of the camera's last update.
    const CameraPose& Pose() const { return pose_; }
    /// Whether a brain shows it now, alone or as either end of a blend.
    bool IsLive() const;
    /// The next update puts the camera where it wants to be at once, with no damping from where it was.
    void ResetDamping() { resetDamping_ = true; }

    /// Works the pose out for this frame; a second call in the same frame does nothing. For the brains.
    void UpdatePose(float seconds);
    /// Higher goes first; for the brains.
    bool OutranksOnEqualPriority(const VirtualCamera& other) const { return activation_ > other.activation_; }

    /// The active and enabled ones, in no particular order.
    static const std::vector<VirtualCamera*>& Live();

protected:
    void OnActivated() override;
    void OnDeactivated() override;

    /// `snap` when it should not be damped from where it was. `seconds` may be 0.
    virtual CameraPose ComputePose(float seconds, bool snap);

private:
    CameraPose pose_;
    uint64_t activation_ = 0;
    int updatedFrame_ = -1;
    bool resetDamping_ = true;
};
