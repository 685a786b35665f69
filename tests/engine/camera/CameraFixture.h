#pragma once

#include <cmath>
#include <string>

#include "engine/camera/CameraBrain.h"
#include "engine/camera/FreeLookCamera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "support/EngineTest.h"

/// Walks its object along `velocity`, in units a second, in the frame step as a character does.
class Walker : public Component {
public:
    Vec3 velocity;

    void OnFrame() override { Object().SetPosition(Object().Position() + velocity * Time::Delta()); }
};

/// Rocks its object to and fro along `reach` from `centre`, once every `period` seconds, as a baby cradled in the arms.
class Rocker : public Component {
public:
    Vec3 centre{0};
    Vec3 reach{0};
    float period = 1.2f;

    void OnFrame() override {
        rocked_ += Time::Delta();
        Object().SetPosition(centre + reach * std::sin(2 * kPi * rocked_ / period));
    }

private:
    float rocked_ = 0;
};

/// A run with a rendering camera and its brain, and helpers that place virtual cameras and targets.
class VirtualCameraTest : public EngineTest {
protected:
    CameraBrain& brain = MakeBrain();

    static CameraBrain& MakeBrain() {
        SceneObject& object = SceneObject::Create("main camera");
        object.Add<Camera>();
        return object.Add<CameraBrain>();
    }

    /// Stands at `position` and looks along +Z.
    static VirtualCamera& Fixed(const std::string& name, Vec3 position, int priority = 10) {
        SceneObject& object = SceneObject::Create(name);
        object.SetPosition(position);
        VirtualCamera& camera = object.Add<VirtualCamera>();
        camera.priority = priority;
        return camera;
    }

    static SceneObject& Target(Vec3 position) {
        SceneObject& object = SceneObject::Create("head");
        object.SetPosition(position);
        return object;
    }

    /// Follows and faces `target`, undamped, on rigs whose heights and radii are easy to check.
    static FreeLookCamera& Orbit(SceneObject& target) {
        FreeLookCamera& orbit = SceneObject::Create("orbit").Add<FreeLookCamera>();
        orbit.follow = target;
        orbit.lookAt = target;
        orbit.orbits = {{{.height = 4, .radius = 6}, {.height = 1, .radius = 10}, {.height = -1, .radius = 5}}};
        orbit.followDamping = 0;
        return orbit;
    }

    Vec3 Shown() const { return brain.Object().Position(); }
};
