#include "content/master/CameraRig.h"

#include "core/GameLayers.h"
#include "core/camera/CameraController.h"
#include "core/camera/EndOfLevelView.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/FramingCamera.h"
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
/// Units the orbit may trail the baby by: a little more than a run at full speed leaves, so that a roll, three times
/// as fast, keeps the baby near its size on screen rather than shrinking it to catch up afterwards.
constexpr float kMaxLag = 3;
/// Units the orbit keeps from the baby wherever a way round allows it: nearer, indoors against a wall, the baby fills
/// the screen. Half the orbit's own distance.
constexpr float kReadableDistance = 6;
/// Over the orbit, which it takes the view from while it shows.
constexpr int kEndOfLevelPriority = 20;
/// The result screens in the screens' reference units: their panels, titles and buttons stand 1000 across the middle,
/// and reach 380 over it at most (the speed run's panel, 760 high).
constexpr float kResultPanelHalfWidth = 500;
constexpr float kResultPanelTop = 380;
/// Units from the figures and over their middle: an adult 7 tall with a baby in its arms fills half the height.
constexpr float kEndOfLevelDistance = 13;
constexpr float kEndOfLevelAim = 2.5f;
/// The same for the baby alone, 3 tall, which from the pair's distance fills a fifth of the height: from here about
/// half, where its part of the screen leaves room for that; the view stands back as far as a narrower part needs.
/// Aimed as high as over the pair: aimed lower, the line out to the view passes through doorways, and the view looks
/// out at the baby from indoors past the faded wall.
constexpr float kAloneDistance = 6.5f;
/// Degrees the end view's lens widens to at most on a loss, for the catcher and the baby in its arms to stay a
/// picture in a narrow room: wider, the room's corners bend.
constexpr float kCaughtFieldOfView = 75;
/// Units the end view keeps from the catcher's and the caught baby's figures on a loss: nearer, a thief's coat or
/// face fills a tall screen even through the widest lens.
constexpr float kCaughtFigureMargin = 2.5f;

}  // namespace

CameraController& Build() {
    SceneObject& rig = SceneObject::Create("Orbit");
    FreeLookCamera& orbit = rig.Add<FreeLookCamera>();
    orbit.yAxis.value = CameraController::kStartHeight;
    orbit.collision.bodyMargin = kBodyMargin;
    orbit.maxLag = kMaxLag;
    orbit.collision.minDistance = kReadableDistance;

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
    fader.layerMask = LayerMask::Of(Layers::kDefault, Layers::kFoliage);
    controller.easyObjectsFade = fader;

    FramingCamera& ending = SceneObject::Create("End of level").Add<FramingCamera>();
    ending.priority = kEndOfLevelPriority;
    ending.fieldOfView = orbit.fieldOfView;
    ending.aimHeight = kEndOfLevelAim;
    ending.collision.collideAgainst = ~CameraController::kPassThrough;
    ending.bystanders = LayerMask::Of(Layers::kPlayer);
    ending.SetEnabled(false);
    EndOfLevelView& endOfLevel = eye.Add<EndOfLevelView>();
    endOfLevel.view = ending;
    endOfLevel.resultPanelHalfWidth = kResultPanelHalfWidth;
    endOfLevel.resultPanelTop = kResultPanelTop;
    endOfLevel.caughtDistance = kEndOfLevelDistance;
    endOfLevel.aloneDistance = kAloneDistance;
    endOfLevel.caughtFieldOfView = kCaughtFieldOfView;
    endOfLevel.caughtFigureMargin = kCaughtFigureMargin;
    endOfLevel.winnerFront = &SceneObject::Create("Winner's front");
    return controller;
}

}  // namespace CameraRig
