#include "core/camera/CameraController.h"

#include <cmath>

#include "core/GameLayers.h"
#include "core/flow/GameManager.h"
#include "core/joysticks/RotationJoystick.h"
#include "core/level/LevelManager.h"
#include "engine/base/Log.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/FreeLookCamera.h"
#include "engine/render/Camera.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/time/Time.h"
#include "gameplay/characters/Character.h"
#include "gameplay/effects/OccludedObjectsFader.h"
#include "services/utilities/VorlenExtensions.h"

namespace {

/// Degrees of the orbit's height a drag's vertical speed is read in.
constexpr float kDegreesPerTurn = 360;
/// Units a bent vertex may stray from where its bones' balls say it lies, by rounding.
constexpr float kRounding = 1e-3f;
/// Units off a body part's box within which the eye hides the body as if it stood inside: pressed that near, as
/// where a corner leaves the camera no room, the back of the head fills the screen.
constexpr float kPressedInto = 0.5f;

}  // namespace

void CameraController::OnAwake() {
    if (!CameraBrain) CameraBrain = Get<::CameraBrain>();
    if (!camera) camera = Get<::Camera>();
    // The body is hidden by where the eye stands once the brain has placed it this frame: by where it stood the
    // frame before, a camera swung into the body in one frame shows its inside for that frame.
    if (CameraBrain) {
        CameraBrain->OnShown.Subscribe(this, [this] {
            if (IsActiveAndEnabled()) HidePlayerBodyWhenInside();
        });
    }
    if (FreeLookCamera) {
        FreeLookCamera->collision.collideAgainst = ~kPassThrough;
        // People may walk across the view, but the camera never stands inside one.
        FreeLookCamera->collision.keepOutOf = LayerMask::Of(Layers::kPlayer);
    }
}

void CameraController::SetTargetFollow(Ref<SceneObject> follow) {
    target = follow;
    if (easyObjectsFade) easyObjectsFade->PlayerTransform = follow;
    if (!FreeLookCamera) return;
    FreeLookCamera->body = nullptr;
    FreeLookCamera->follow = follow;
    FreeLookCamera->lookAt = follow;
}

void CameraController::SetFollow(bool isFollow) {
    if (!isFollow) {
        isFollowing = false;
        if (FreeLookCamera) FreeLookCamera->SetEnabled(false);
        return;
    }
    if (!target) {
        Log::Error("isFollow is set to true but there is no target is set! SetTargetFollow must be called first!");
    }
    isFollowing = true;
    xAxisValue = 0;
    yAxisValue = kStartHeight;
    if (!FreeLookCamera) return;
    FreeLookCamera->SetEnabled(true);
    FreeLookCamera->yAxis.value = kStartHeight;
}

void CameraController::RunAnimationWhenPlay() {
    Ref<LevelManager> level = LevelManager::Instance;
    if (!level && GameManager::Instance) level = GameManager::Instance->CurrentLevelManager();
    if (!level) {
        Log::Error("LevelManager still null");
        return;
    }
    for (const Ref<VirtualCamera>& map : level->mapCameras) {
        if (map) map->SetEnabled(false);
    }
    const Ref<Character> player = level->player;
    SetTargetFollow(player ? (player->Face() ? player->Face() : Ref<SceneObject>(&player->Object())) : nullptr);
    // The face point stands above a shoulder, outside the capsule: the camera keeps out of walls from the capsule.
    if (FreeLookCamera) FreeLookCamera->body = player ? Ref<SceneObject>(&player->Object()) : nullptr;
    SetFollow(true);
}

void CameraController::SetupCameraInLobby(Ref<LevelManager> levelManager, Callback<> /*done*/) {
    if (!levelManager || levelManager->mapCameras.empty()) return;
    const Ref<VirtualCamera> pick = Vorlen::VorlenExtensions::GetRandom(levelManager->mapCameras);
    if (pick) pick->SetEnabled(true);
}

void CameraController::OnLateFrame() {
    const Ref<RotationJoystick> pad = RotationJoystick::Instance;
    const Vec2 drag = pad && pad->Active() ? RotationJoystick::delta : Vec2(0);
    const float seconds = Time::Delta();
    xAxisValue += drag.x * horizontalAimingSpeed * seconds;
    // Dragging up lowers the camera towards the ground.
    yAxisValue -= drag.y / kDegreesPerTurn * yCorrection * verticalAimingSpeed * seconds;
    yAxisValue = std::clamp(yAxisValue, 0.0f, 1.0f);
    // The remainder keeps the dividend's sign, as the orbit's wrap always has.
    xAxisValue = std::fmod(xAxisValue + 180, 360.0f) - 180;
    if (FreeLookCamera) {
        FreeLookCamera->xAxis.value = xAxisValue;
        FreeLookCamera->yAxis.value = yAxisValue;
    }
    if (!CameraBrain) HidePlayerBodyWhenInside();
}

void CameraController::HidePlayerBodyWhenInside() {
    if (!LevelManager::Instance || !camera) return;
    const Ref<Character> player = LevelManager::Instance->player;
    if (!player) return;
    const Vec3 eye = camera->Object().Position();
    const std::vector<Ref<SkinnedMeshRenderer>> parts = player->BodyMeshes();
    bool inside = false;
    for (const Ref<SkinnedMeshRenderer>& part : parts) {
        // The skins not worn are not drawn: the eye is never inside them.
        if (!part || !part->Object().IsActiveInHierarchy()) continue;
        // The culling box, from the bones alone, rules most frames out without bending the mesh; grown a hair for
        // the rounding of the bent vertices.
        Bounds rough = part->CullingBounds();
        rough.min -= Vec3(kRounding + kPressedInto);
        rough.max += Vec3(kRounding + kPressedInto);
        if (!rough.Contains(eye)) continue;
        Bounds bent = part->Bounds();
        bent.min -= Vec3(kPressedInto);
        bent.max += Vec3(kPressedInto);
        if (bent.Contains(eye)) inside = true;
    }
    // Switched only where it differs: most frames nothing changes.
    for (const Ref<SkinnedMeshRenderer>& part : parts) {
        if (part && part->Enabled() == inside) part->SetEnabled(!inside);
    }
}
