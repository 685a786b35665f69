#pragma once

#include <array>

#include "engine/camera/CameraAxis.h"
#include "engine/camera/CameraCollision.h"
#include "engine/camera/VirtualCamera.h"

/// One of the three circles an orbit camera moves on, around its follow target.
struct OrbitRig {
    /// Above the target, in units.
    float height = 0;
    /// From the target's vertical axis, in units.
    float radius = 10;
};

/// Orbits `follow` and faces `lookAt` (or `follow` when that is none). The horizontal axis is the heading in
/// degrees in world space: at 0 the camera stands behind the target on -Z and looks along +Z, and at 90 it looks
/// along +X; facing its target, its yaw is the axis. The vertical axis runs from 0 on the bottom rig through 0.5 on the
/// middle one to 1 on the top one, on a smooth curve between them. Only the point it orbits is damped, so the camera
/// trails a moving target by a steady distance and turns with the axes at once.
class FreeLookCamera : public VirtualCamera {
public:
    static constexpr int kTopRig = 0;
    static constexpr int kMiddleRig = 1;
    static constexpr int kBottomRig = 2;

    CameraAxis xAxis{.value = 0, .minValue = -180, .maxValue = 180, .wrap = true};
    CameraAxis yAxis{.value = 0.5f, .minValue = 0, .maxValue = 1};
    /// Top, middle and bottom. Shallow by default: at a vertical value of 0.75 the view falls 1 in 10, so a ray
    /// from a head 3 high along it is still 0.5 above the ground 25 units off.
    std::array<OrbitRig, 3> orbits{
        {{.height = 2, .radius = 11}, {.height = 0.3f, .radius = 12}, {.height = -1.5f, .radius = 9}}};
    /// 0 joins the rigs by straight lines; 1 rounds the curve fully through the middle rig.
    float splineCurvature = 0.2f;
    /// Seconds: the orbited point trails a target moving at a steady speed by that speed times this; 0 keeps it on
    /// the target.
    float followDamping = 0.2f;
    /// Units the orbited point trails the target by at most: a dash much faster than a run does not leave the view
    /// behind, to catch up once the dash stops.
    float maxLag = kInfinity;
    CameraCollision collision;
    /// The body that `follow` belongs to, if any: the collision's ball is swept from the body's upright axis at the
    /// target's height, which the body keeps clear of the walls it touches, rather than from a target that stands out
    /// of it (a point above the shoulder pokes into a wall the body leans against, and a ball swept from inside a
    /// wall does not meet it).
    Ref<SceneObject> body;

    /// The height and radius of the orbit for a vertical value in [0, 1].
    OrbitRig RigAt(float vertical) const;
    /// From the orbited point to where the camera wants to be, for the axes as they stand.
    Vec3 OrbitOffset() const;

protected:
    CameraPose ComputePose(float seconds, bool snap) override;

private:
    /// How far the orbited point trails the follow target.
    Vec3 lag_;
    Vec3 lastTarget_;
};
