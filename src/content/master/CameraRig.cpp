#include "content/master/CameraRig.h"

#include "core/GameLayers.h"
#include "core/camera/CameraController.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/FreeLookCamera.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/effects/OccludedObjectsFader.h"

namespace CameraRig {

namespace {

constexpr float kFieldOfView = 50;
/// Near enough that the near plane's corners (0.3 from the eye on the widest screens) stay inside the ball that the
/// orbit's collision keeps out of the scenery: a wall beside the camera never shows its inside.
constexpr float kNearClip = 0.2f;
/// The yard's hills close every view well inside this.
constexpr float kFarClip = 400;
/// Units the camera keeps from anyone's capsule: the thieves' arms, hats and bellies reach well outside theirs, and
/// nearer than this one of them fills half the view.
constexpr float kBodyMargin = 2;

}  // namespace

CameraController& Build() {
    SceneObject& rig = SceneObject::Create("Orbit");
    FreeLookCamera& orbit = rig.Add<FreeLookCamera>();
    orbit.yAxis.value = CameraController::kStartHeight;
    orbit.collision.bodyMargin = kBodyMargin;

    SceneObject& eye = SceneObject::Create("Main Camera");
    Camera& camera = eye.Add<Camera>();
    camera.fieldOfView = kFieldOfView;
    camera.nearClip = kNearClip;
    camera.farClip = kFarClip;
    CameraBrain& brain = eye.Add<CameraBrain>();

    CameraController& controller = eye.Add<CameraController>();
    controller.FreeLookCamera = orbit;
    controller.CameraBrain = brain;
    // Walls, floors and furniture: never the characters.
    OccludedObjectsFader& fader = eye.Add<OccludedObjectsFader>();
    fader.layerMask = LayerMask::Of(Layers::kDefault);
    controller.easyObjectsFade = fader;
    return controller;
}

}  // namespace CameraRig
