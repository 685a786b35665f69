#pragma once

#include <vector>

#include "core/GameLayers.h"
#include "core/camera/CameraControllerBase.h"
#include "engine/base/Callback.h"

class CameraBrain;
class FreeLookCamera;
class LevelManager;
class OccludedObjectsFader;
class VirtualCamera;

/// The gameplay camera: an orbit camera round the user's character while a level is played, turned by the look pad
/// once a frame after every other update, with the character's body hidden while the camera is inside it. In the
/// lobby one of the level's fixed map cameras shows the level.
class CameraController : public Quenda::CameraController<CameraController> {
public:
    Ref<::FreeLookCamera> FreeLookCamera;
    /// On the main camera's object; found there when not wired.
    Ref<::CameraBrain> CameraBrain;
    /// Fades the scenery between the camera and whom it follows.
    Ref<OccludedObjectsFader> easyObjectsFade;
    /// Degrees a second for a drag of one unit of the look pad's speed. Tuned so that a drag across the screen
    /// turns about 240 degrees.
    float horizontalAimingSpeed = 300;
    /// The same for the orbit's height, which runs from 0 to 1.
    float verticalAimingSpeed = 300;
    float yCorrection = 2;

    /// The orbit as this keeps it: heading in degrees, and height from 0 (below) to 1 (above).
    float xAxisValue = 0;
    float yAxisValue = 0;

    /// What the gameplay cameras may stand in: characters, their sensors and hit boxes, toys and water never push
    /// them in.
    static constexpr LayerMask kPassThrough =
        LayerMask::Of(Layers::kSensor, Layers::kWater, Layers::kPlayer, Layers::kToy, Layers::kHitBox);

    /// The orbit's height when following starts.
    static constexpr float kStartHeight = 0.75f;

    Ref<SceneObject> Target() const { return target; }
    bool IsFollowing() const { return isFollowing; }

    /// What the orbit camera follows and looks at.
    void SetTargetFollow(Ref<SceneObject> follow);
    void SetFollow(bool isFollow);
    /// Leaves the level's map cameras for the orbit round the user's face; the brain blends there.
    void RunAnimationWhenPlay();
    void SetupCameraModeSeekPreStartGame() { RunAnimationWhenPlay(); }
    /// Shows one of the level's map cameras at random. `done` is never called.
    void SetupCameraInLobby(Ref<LevelManager> levelManager, Callback<> done);

    void Init() override {}

protected:
    void OnAwake() override;
    void OnLateFrame() override;

private:
    void HidePlayerBodyWhenInside();

    Ref<SceneObject> target;
    bool isFollowing = false;
};
