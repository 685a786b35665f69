/*
 * Runs a level from the first frame of play to its result, and back into play after a revive.
 * While the game is in play, IngameAction steps the clock, the characters and the collectibles
 * once a frame through the level it took on entry. EndgameAction reads the result already stored
 * on the level runtime, so that result must be set before the state is entered. ReviveAction puts
 * the same runtime back into a playable condition and hands over to IN_GAME, whose entry shows the
 * coin bar again. The three actions share nothing directly; they meet through the game manager and
 * its current level.
 */
#include "core/flow/PlayActions.h"

#include "combat/characters/Player.h"
#include "combat/popups/UpgradeTowerPopup.h"
#include "combat/tutorial/LevelManagerGWTut1.h"
#include "core/camera/CameraController.h"
#include "core/flow/GameFSM.h"
#include "core/flow/GameManager.h"
#include "core/flow/PreGameActions.h"
#include "core/flow/UiController.h"
#include "core/joysticks/CanvasController.h"
#include "core/joysticks/RotationJoystick.h"
#include "core/level/LevelManager.h"
#include "core/levels/RoleUlti.h"
#include "core/progress/PlayerDataManager.h"
#include "core/sound/SoundData.h"
#include "core/sound/SoundManager.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorHash.h"
#include "engine/audio/AudioSource.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/UiImage.h"
#include "gameplay/characters/Character.h"
#include "gameplay/collectibles/Collectible.h"
#include "gameplay/map/NavMeshHelper.h"
#include "gameplay/props/SafeZone.h"
#include "gameplay/trackers/TargetTracker.h"
#include "screens/end/UIVictorySpeedRun.h"
#include "screens/end/UiLose.h"
#include "screens/hud/UIGameplay.h"
#include "screens/lobby/UiMainLobby.h"
#include "screens/lobby/UiResources.h"
#include "services/analytics/Analytics.h"

using Quenda::LevelResult;

// IN_GAME.

namespace {

// Null when there is no level or no player yet, so callers need to test only the result.
Ref<TargetTracker> PlayerTracker(const Ref<LevelManager>& level) {
    return level && level->player ? level->player->TargetTracker() : nullptr;
}

/// The coin bar above the screens.
void ShowResources(const GameManager& gameManager, bool shown) {
    if (gameManager.uiController && gameManager.uiController->uiResources) {
        gameManager.uiController->uiResources->Object().SetActive(shown);
    }
}

/// The scene whose wins go to the speed-run screen, and the gold that other wins offer.
constexpr int kSpeedRunBuildIndex = 4;
constexpr int kWinGold = 100;

}  // namespace

// The level is taken first because the tracker lookup at the end goes through it. The hub, its
// screens and the sound manager are each optional, and a missing one skips just its own step.
void IngameAction::OnEnter() {
    FSMAction::OnEnter();
    level_ = gameManager.currentLevelManager;
    if (const Ref<UiController> hub = gameManager.uiController) {
        if (hub->UiMainLobby) hub->UiMainLobby->Show(false, true);
        if (hub->UIGameplay) hub->UIGameplay->Show(true, true);
    }
    ShowResources(gameManager, true);
    if (gameManager.uiController && gameManager.uiController->uiResources) {
        gameManager.uiController->uiResources->UpdateCoinPosition(false);
    }
    gameManager.LoadBannerAds();
    if (SoundManager::Instance()) {
        SoundManager::Instance()->PlayMusic(false);
        // A timer left from an earlier entry is dropped before a new one is set, so the music is
        // lowered once, counted from this entry.
        delayCallTween.Cancel();
        // The timer belongs to the game manager and not to this state, so it would outlive the
        // state if OnExit did not cancel it.
        delayCallTween = Timers::After(&gameManager, RealSeconds(kMusicDropSeconds), [] {
            if (const Ref<SoundManager> sound = SoundManager::Instance()) sound->SettingMusicIngame(true);
        });
    }
    // The tracker draws the path to its target on the lesson level, and turns an arrow towards it elsewhere.
    // Renewing the player hid the tracker's object; play brings it back.
    if (const Ref<TargetTracker> tracker = PlayerTracker(level_)) {
        tracker->Object().SetActive(true);
        tracker->SetEnabled(true);
        tracker->SetIsExactPosition(level_.As<Quenda::LevelManagerGWTut1>() != nullptr);
    }
}

// The order within a frame is the ad check, the clock, the characters and then the collectibles.
void IngameAction::OnUpdate() {
    FSMAction::OnUpdate();
    // A copy is walked instead of the member: if a step below leaves this state, OnExit sets
    // level_ to null while the loops are still running.
    const Ref<LevelManager> level = level_;
    if (!level) return;
    level->CheckTimeShowAdInter();
    level->UpdateTimeRemainToPlay();
    // The step may end the play and leave this state; the rest of the walk still belongs to this frame.
    for (const Ref<Character>& character : level->characters) {
        if (character) character->DoRoleAction();
    }
    for (const Ref<Collectible>& collectible : level->collectibles) {
        // Collectibles come after the characters, so one that stopped being alive during their
        // steps is not updated again this frame.
        if (collectible && collectible->IsAlive()) collectible->OnUpdate();
    }
}

// Winds down the level held since entry, which may no longer be the manager's current one. The
// reference is let go last because the tracker is found through it.
void IngameAction::OnExit() {
    FSMAction::OnExit();
    if (level_) level_->ForceStopShowAdsInGame();
    if (gameManager.uiController && gameManager.uiController->UIGameplay) {
        gameManager.uiController->UIGameplay->Show(false, true);
    }
    // Must not fire after this point, or it would switch the in-game music setting back on once
    // the lines below have turned it off.
    delayCallTween.Cancel();
    if (const Ref<SoundManager> sound = SoundManager::Instance()) {
        sound->StopMusic();
        sound->StopBgfxSound();
        sound->SettingMusicIngame(false);
    }
    if (const Ref<TargetTracker> tracker = PlayerTracker(level_)) tracker->Object().SetActive(false);
    if (const Ref<UpgradeTowerPopup> upgrade = UpgradeTowerPopup::Instance()) upgrade->Object().SetActive(false);
    level_ = nullptr;
}

// Two gates come first: the time left must be under the share limit, and the level must not be the
// exempt one. With 200 seconds in total the limit is 60. At 50 left, a seek level with 10 hiders
// is hard while fewer than 10 / 3 = 3 are found; at 29 left it is hard regardless of the count.
// With fewer than three hiders the division gives 0, so only the time can decide.
bool IngameAction::IsHardToWin() const {
    const Ref<LevelManager> level = gameManager.currentLevelManager;
    if (!level || !level->LevelData) return false;
    const float left = level->TimeRemainToPlay();
    if (left >= kHardShareLeft * level->TimeToPlay() || level->LevelData->Id == kNeverHardLevelId) return false;
    const int hiders = static_cast<int>(level->hiders.size());
    return (level->IsSeekMode() && level->hiderFoundCount < hiders / 3) || left < kHardSecondsLeft;
}

// END_GAME.

const int EndgameAction::VictoryCached = AnimatorHash("Victory");
const int EndgameAction::IdleCached = AnimatorHash("Idle");

// The role is first reduced to its side, and every result other than Win counts for the opposite
// side. A hider who loses gives Seeker; a seeker who wins gives Seeker as well.
Role EndgameAction::WinningSide(Role playerRole, LevelResult result) {
    const Role side = RoleUlti::Simplify(playerRole);
    if (result == LevelResult::Win) return side;
    return side == Role::Hider ? Role::Seeker : Role::Hider;
}

// Sound, controls and overlays are dealt with before the level is looked at, so they are put away
// even when there is no level. The result screen, the freeze, the poses and the stored result all
// need one.
void EndgameAction::OnEnter() {
    FSMAction::OnEnter();
    PlayEndSound();
    if (const Ref<Quenda::Crandle::CanvasController> controls = Quenda::Crandle::CanvasController::Instance()) {
        if (controls->RotationJoystick) controls->RotationJoystick->SetActive(false);
    }
    if (const Ref<Joystick> stick = Joystick::Named("Movement")) stick->SetEnabled(false);
    ShowResources(gameManager, false);
    if (gameManager.uiController && gameManager.uiController->ObjTutorial) {
        gameManager.uiController->ObjTutorial->SetActive(false);
    }
    // The free-coins offer goes with the bar that opened it: left open, it would stand over the result screen and
    // take its taps.
    if (gameManager.uiController && gameManager.uiController->PopupEarnCoin) {
        gameManager.uiController->PopupEarnCoin->SetActive(false);
    }
    const Ref<PlayerDataManager> data = PlayerDataManager::Instance;
    if (data) data->ClearListIdSkin();
    const Ref<LevelManager> level = gameManager.currentLevelManager;
    if (!level) return;
    ShowResult(*level);
    // Everyone is frozen, whichever side won and whether alive or not; only the poses below are
    // selective.
    for (const Ref<Character>& character : level->characters) {
        if (character) character->SetCanMove(false);
    }
    if (level->LevelData) {
        const Role side = WinningSide(level->LevelData->PlayerRole, level->Result);
        for (const Ref<Character>& character : level->characters) {
            if (!character || !character->IsAlive() || !HasRole(character->Role(), side)) continue;
            if (const Ref<Animator> animator = character->AliveAnimator()) animator->SetTrigger(VictoryCached);
        }
        // Stored under the definition's id, which is separate from the displayed level number that
        // analytics receives.
        if (data) data->SetLevelResult(level->LevelData->Id, level->Result);
    }
}

// Stays silent unless the sound manager, the sound table, the level and its definition are all
// there. A win plays two clips, the role's own voice and the common win effect, while a loss plays
// the voice alone. Footsteps are stopped so that they do not run on under the result.
void EndgameAction::PlayEndSound() {
    const Ref<SoundManager> sound = SoundManager::Instance();
    const Ref<SoundData> table = SoundData::Instance();
    const Ref<LevelManager> level = gameManager.currentLevelManager;
    if (!sound || !table || !level || !gameManager.LevelData) return;
    const bool win = level->Result == LevelResult::Win;
    const SoundData::CharacterSounds& voice = table->GetCharacterSound(gameManager.LevelData->PlayerRole);
    if (sound->fxSound) sound->fxSound->PlayOneShot(win ? voice.win : voice.lose);
    if (sound->fxSoundFootStep) sound->fxSoundFootStep->Stop();
    if (win && sound->fxSound) sound->fxSound->PlayOneShot(table->fxWin);
}

// Opens one result screen and logs one event. Any result but Win takes the losing branch and
// returns early, so the win effect is never spawned for a loss.
void EndgameAction::ShowResult(LevelManager& level) {
    // The level number is still the one just played: a win advances it only after this state is entered.
    const int played = gameManager.CurrentLevel();
    // Time played is the total less what remains: 120 seconds with 45 left logs 75.
    const double seconds = static_cast<double>(level.TimeToPlay() - level.TimeRemainToPlay());
    const Ref<UiController> hub = gameManager.uiController;
    if (level.Result != LevelResult::Win) {
        if (hub && hub->UiLose) hub->UiLose->Show(true, true);
        Vorlen::Analytics::Instance()->LogLevelLose(played, seconds);
        return;
    }
    if (level.LevelData && level.LevelData->SceneBuildIndex == kSpeedRunBuildIndex) {
        if (hub && hub->UIVictorySpeedRun) hub->UIVictorySpeedRun->Show(true, true);
    } else if (hub) {
        hub->OpenUiWin(kWinGold);
    }
    Vorlen::Analytics::Instance()->LogLevelWin(played, seconds);
    if (level.player) gameManager.SpawnEffWin(level.player->Object());
}

// Undoes the victory pose. The side is worked out from the same role and result as on entry, so
// the characters picked are the winners still alive.
void EndgameAction::OnExit() {
    FSMAction::OnExit();
    // On the way to a new level the runtime is already the new scene's, with nobody to pose.
    const Ref<LevelManager> level = gameManager.currentLevelManager;
    if (!level || !level->LevelData || level->characters.empty()) return;
    const Role side = WinningSide(level->LevelData->PlayerRole, level->Result);
    for (const Ref<Character>& character : level->characters) {
        if (!character) break;
        if (!character->IsAlive() || !HasRole(character->Role(), side)) continue;
        if (const Ref<Animator> animator = character->AliveAnimator()) {
            animator->SetTrigger(IdleCached);
            // Played directly as well as triggered, so the return to idle does not hang on a
            // transition out of the victory pose.
            animator->Play(IdleCached);
        }
    }
}

// REVIVE.

void ReviveAction::OnEnter() {
    FSMAction::OnEnter();
    ShowResources(gameManager, false);
    const Ref<LevelManager> level = gameManager.currentLevelManager;
    if (level) {
        // Renewal goes first, so that the upright stance and the protection below are applied to a
        // player already reset.
        RenewTheLiving(*level);
        if (const Ref<Character> player = level->player) {
            // Only the heading is kept: a player lying at (80, 135, 10) stands up at (0, 135, 0).
            const Vec3 euler = player->Object().Euler();
            player->Object().SetEuler({0, euler.y, 0});
            player->SetCanDie(false);
            // Without this, a second revive inside the protected period would be cut short when
            // the first tween completed and turned the player mortal.
            _immortalTween.Kill();
            // Belongs to the level, so that it cannot reach a player reused by the next one.
            _immortalTween = Tweens::Delay(level, kImmortalSeconds)
                                 .SetUnscaled()
                                 .OnUpdate({level,
                                            [player] {
                                                // Repeated on every update, so that anything else
                                                // making the player mortal during the period is
                                                // overridden.
                                                if (player) player->SetCanDie(false);
                                            }})
                                 .OnComplete({level, [player] { SafeZone::TurnMortal(player); }});
        }
        if (const Ref<CameraController> camera = gameManager.mainCamera) camera->RunAnimationWhenPlay();
        if (const Ref<Quenda::Crandle::CanvasController> controls = Quenda::Crandle::CanvasController::Instance()) {
            controls->WaitForCameraThenSetActive(true);
        }
        PreStartAction::ShowFirstRunTutorial(gameManager);
        PreStartAction::ShowNameTags(*level);
        if (level->Baby) level->Baby->Revive();
    }
    // Comes last and runs even without a level, so the game does not stay in REVIVE.
    gameManager.GameStateController->ChangeState(GameState::IN_GAME);
}

// Renews the characters still alive, plus the player even when dead; others who have fallen are
// left as they are.
void ReviveAction::RenewTheLiving(LevelManager& level) {
    for (const Ref<Character>& character : level.characters) {
        if (!character || !(character->IsAlive() || character == level.player)) continue;
        // Read before the renewal, which may clear it. It is given back afterwards unless it was
        // the player, so nobody resumes a chase of the one just revived.
        const Ref<Character> target = character->CurrentTarget();
        character->Renew(false);
        // Positions are snapped to the walkable surface, since a character may have ended up off
        // it.
        character->SetPosition(NavMeshHelper::ClosestPointOnNavMesh(character->Object().Position()));
        if (target && target != level.player) character->SetCurrentTarget(target);
    }
    const Ref<Character> player = level.player;
    if (player && HasRole(player->Role(), Role::Baby)) {
        if (const Ref<Animator> animator = player->AliveAnimator()) {
            // Rebinding resets the animator, and the zero-length update applies the reset pose at
            // once without advancing time.
            animator->Rebind();
            animator->Update(0);
        }
    }
}

// The images are gathered once, at construction, so the list stays empty if the controls do not
// exist by then.
ReviveAction::ReviveAction(GameManager& gameManager, Common::FSM::FSMState* owner)
    : FSMAction(owner), gameManager(gameManager), joystickImages(PreStartAction::CollectJoystickImages()) {}

// Switches the images only; the joystick's object and its input are not touched.
void ReviveAction::ShowJoystick(bool show) {
    for (const Ref<UiImage>& image : joystickImages) {
        if (image) image->SetEnabled(show);
    }
}
