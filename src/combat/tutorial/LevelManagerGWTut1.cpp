/*
 * Drives the lesson as a state machine in which step_ decides which event may move it on. Reaching
 * the marker starts a timed sequence that freezes the baby and shows the thief; the camera's
 * return leads to aiming, the shot count to building, and the tower event to free play. Handlers
 * first check the step, so late or repeated events do nothing. Event subscriptions last only as
 * long as their step, and OnLevelDestroyed removes whatever is left if the level closes midway.
 */
#include "combat/tutorial/LevelManagerGWTut1.h"

#include "combat/characters/Player.h"
#include "combat/tutorial/TutorialTrackable.h"
#include "combat/ui/AimUI.h"
#include "core/camera/CameraController.h"
#include "core/flow/GameManager.h"
#include "core/flow/UiController.h"
#include "core/joysticks/CanvasController.h"
#include "engine/base/Log.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/math/Random.h"
#include "engine/storage/KeyValueStore.h"
#include "gameplay/characters/LevelCast.h"
#include "gameplay/trackers/TargetTracker.h"
#include "screens/hud/UIGameplay.h"

namespace Quenda {

namespace {

Ref<::CameraController> MainCamera() {
    return GameManager::Instance ? GameManager::Instance->MainCamera() : nullptr;
}

Ref<::CameraBrain> Brain() {
    const Ref<::CameraController> camera = MainCamera();
    return camera ? camera->CameraBrain : nullptr;
}

void SetActiveHUD(bool shown) {
    if (!GameManager::Instance || !GameManager::Instance->uiController) return;
    if (const Ref<Crandle::UIGameplay> hud = GameManager::Instance->uiController->UIGameplay) hud->SetActiveHUD(shown);
}

void BlockStick(bool blocked) {
    if (const Ref<Crandle::CanvasController> controls = Crandle::CanvasController::Instance()) {
        controls->SetBlockInputWhenInteract(blocked);
    }
}

}  // namespace

void LevelManagerGWTut1::SpawnCharacters() {
    const std::vector<Role>& kinds = LevelData->SeekerRoles;
    // With three roles listed the index runs from 0 to 2; an empty list falls back to Daddy.
    const Role kind = kinds.empty() ? Role::Daddy : kinds[Random::Range(0, static_cast<int>(kinds.size()))];
    player = charactersContainer.GetCharacter(Role::Hider | Role::Manual | Role::Baby);
    if (player) player->IsPlayer = true;
    seeker = nullptr;
    if (daddyTutorialTemplate) {
        seeker = daddyTutorialTemplate.Spawn();
        // The drawn role is combined with the Seeker flag, so the thief counts as a seeker
        // whichever kind was picked.
        if (seeker) seeker->SetRole(kind | Role::Seeker);
    }
    hiders = {player};
    seekers = {seeker};
    characters = {player, seeker};
    // Position 0 is the baby's and position 1 the thief's; a character without a position is not
    // set up here.
    if (player && !characterPositions.empty()) SetUpCharacter(*player, characterPositions[0]);
    if (seeker && characterPositions.size() > 1) {
        SetUpCharacter(*seeker, characterPositions[1]);
        // Turned after SetUpCharacter so that the half turn is applied last.
        seeker->Object().SetEuler({0, 180, 0});
    }
    LevelCast::Current().seekerTargetStart = SeekerTargetStart;
}

void LevelManagerGWTut1::SetUpPlayer() {
    LevelManager::SetUpPlayer();
    if (player && player->TargetTracker() && tutorialMoveTrackable) {
        // The tracker is given its first target after the base setup has run.
        player->TargetTracker()->AddTrackable(tutorialMoveTrackable);
    }
}

void LevelManagerGWTut1::StartActualPlaying() {
    // The lesson starts the play itself, once the thief has been shown.
}

void LevelManagerGWTut1::SetCanShoot(bool canShoot) {
    if (Baby) Baby->SetCanShoot(canShoot);
}

void LevelManagerGWTut1::TutorialMoveDone() {
    if (step_ != Step::Walking) return;
    // The step changes before the sequence starts, so a second contact cannot start another one.
    step_ = Step::Watching;
    if (player && player->TargetTracker()) player->TargetTracker()->SetIsExactPosition(false);
    SetCanShoot(false);
    StartSequence(WatchThief());
}

// Counting from the marker, the baby freezes and the thief camera comes on at 1 s, and the play
// starts at 3.5 s. The baby stays frozen past that, until the cameras have blended back.
Sequence LevelManagerGWTut1::WatchThief() {
    co_await Seconds(kBeforeWatchSeconds);
    StartBlockMover();
    if (thievesCamera) thievesCamera->SetEnabled(true);
    if (const Ref<::CameraController> camera = MainCamera()) camera->SetFollow(false);
    co_await Seconds(kWatchSeconds);
    FakeStartActualPlaying();
}

void LevelManagerGWTut1::FakeStartActualPlaying() {
    // StartActualPlaying is empty in this level, so both play flags are raised here, on the level
    // and on the shared cast.
    isActualPlaying = true;
    LevelCast::Current().isActualPlaying = true;
    SetCanShoot(true);
    SetCanShoot(false);
    // Listening starts before the thief camera goes off, because switching it off is what brings
    // the notice that ends this step.
    ListenForCameras(true);
    if (const Ref<::CameraController> camera = MainCamera()) camera->SetFollow(true);
    if (thievesCamera) thievesCamera->SetEnabled(false);
    // Without a brain to blend back nothing would end the watching step.
    if (!Brain()) OnActiveNewCamera(nullptr, nullptr);
}

// The flag keeps the subscription single however often this is called. When listening ends it is
// cleared even if the brain has already gone.
void LevelManagerGWTut1::ListenForCameras(bool listen) {
    const Ref<::CameraBrain> brain = Brain();
    if (listen && brain && !listeningCameras_) {
        brain->OnCameraActivated.Subscribe(this, &LevelManagerGWTut1::OnActiveNewCamera);
        listeningCameras_ = true;
    } else if (!listen && listeningCameras_) {
        if (brain) brain->OnCameraActivated.Unsubscribe(this);
        listeningCameras_ = false;
    }
}

void LevelManagerGWTut1::OnActiveNewCamera(Ref<VirtualCamera> /*incoming*/, Ref<VirtualCamera> /*outgoing*/) {
    if (step_ != Step::Watching) return;
    // One notice is enough: a second camera taking over during the blend must not start the aiming twice.
    ListenForCameras(false);
    StartSequence(WaitForBlendBack());
}

Sequence LevelManagerGWTut1::WaitForBlendBack() {
    // A frame passes first, so that a blend that has just been triggered can show up in
    // IsBlending.
    co_await NextFrame();
    // The brain is fetched anew each round, so the wait also ends if the camera disappears
    // meanwhile.
    while (const Ref<::CameraBrain> brain = Brain()) {
        if (!brain->IsBlending()) break;
        co_await NextFrame();
    }
    // Frames have passed since the start, so the step is checked again before anything changes.
    if (step_ != Step::Watching) co_return;
    SetCanShoot(true);
    // The baby is released only now, with the view back on it, just before its shots begin to
    // count.
    EndBlockMover();
    ListenForCameras(false);
    step_ = Step::Aiming;
    shootCounter = 0;
    playerShootEvent.Register(this, &LevelManagerGWTut1::CounterShoot);
    listeningShots_ = true;
    if (const Ref<AimUI> aim = AimUI::Instance()) aim->ShowTutorialAim(true);
}

// Counts shots while aiming: shot 10 hides the hint, shots up to 19 change nothing else, and shot
// 20 ends the step.
void LevelManagerGWTut1::CounterShoot() {
    if (step_ != Step::Aiming) return;
    ++shootCounter;
    const Ref<AimUI> aim = AimUI::Instance();
    if (shootCounter == kHideAimHintShot && aim) aim->ShowTutorialAim(false);
    if (shootCounter < kShotsToAim) return;
    // Shots stop counting before the building step is set up, and the tower event is listened to
    // before its marker appears.
    playerShootEvent.Unregister(this);
    listeningShots_ = false;
    SetCanShoot(false);
    if (aim) aim->ShowTutorialAim(false);
    step_ = Step::Building;
    setTowerEvent.Register(this, &LevelManagerGWTut1::TutorialBuildTowerDone);
    listeningTower_ = true;
    if (tutorialTowerTrackable) tutorialTowerTrackable->Object().SetActive(true);
    if (player && player->TargetTracker()) {
        // Reaching the walking marker had turned this off; it goes on again for the tower marker.
        player->TargetTracker()->SetIsExactPosition(true);
        if (tutorialTowerTrackable) player->TargetTracker()->AddTrackable(tutorialTowerTrackable);
    }
}

void LevelManagerGWTut1::TutorialBuildTowerDone() {
    if (step_ != Step::Building) return;
    setTowerEvent.Unregister(this);
    listeningTower_ = false;
    Log::Info("Set disable trackable tower");
    if (tutorialTowerTrackable) {
        tutorialTowerTrackable->DisableTrackale = true;
        // Its spot has gone with the placement; the marker has nothing left to show.
        tutorialTowerTrackable->Object().SetActive(false);
    }
    // Shooting was taken away at the last counted shot and comes back once the tower stands.
    SetCanShoot(true);
    step_ = Step::FreePlay;
}

void LevelManagerGWTut1::StartBlockMover() {
    if (!player || !player->IsPlayer) return;
    SetActiveHUD(false);
    BlockStick(true);
    player->BeginReTransform();
    player->SetCanDie(false);
    // Remembers that the freeze is in force, so that EndBlockMover and the teardown undo it only
    // when there is something to undo.
    blocked_ = true;
}

void LevelManagerGWTut1::EndBlockMover() {
    if (!player || !player->IsPlayer || !blocked_) return;
    SetActiveHUD(true);
    BlockStick(false);
    player->EndReTransform();
    player->SetCanDie(true);
    blocked_ = false;
}

void LevelManagerGWTut1::EndGame(LevelResult result) {
    SetActiveHUD(true);
    // The lesson is recorded as played whatever the result, before the base class ends the game.
    KeyValueStore::Current().SetInt(kTutorialStartGameKey, 1);
    LevelManager::EndGame(result);
}

void LevelManagerGWTut1::OnLevelDestroyed() {
    LevelManager::OnLevelDestroyed();
    // Both events are dropped whatever the step, so that neither calls a level that is gone.
    playerShootEvent.Unregister(this);
    setTowerEvent.Unregister(this);
    listeningShots_ = listeningTower_ = false;
    ListenForCameras(false);
    // The stick and the HUD belong to the master scene: a lesson left while the baby stood frozen gives them back.
    if (blocked_) {
        SetActiveHUD(true);
        BlockStick(false);
        blocked_ = false;
    }
    if (const Ref<AimUI> aim = AimUI::Instance()) aim->ShowTutorialAim(false);
}

}  // namespace Quenda
