#include "content/master/ScreenHooks.h"

#include "content/metascreens/MetaScreenRecipes.h"
#include "core/camera/CameraController.h"
#include "core/flow/GameFSM.h"
#include "core/flow/GameManager.h"
#include "core/flow/GameState.h"
#include "core/flow/PreGameActions.h"
#include "core/joysticks/CanvasController.h"
#include "core/level/LevelManager.h"
#include "engine/render/Graphics.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Joystick.h"
#include "screens/lobby/UiMainLobby.h"

namespace {

/// Of a lobby frame, for sending the level to the driver: a frame at 60 a second has 16.7 ms.
constexpr double kPrepareSliceMs = 4;

}  // namespace

void ScreenHooks::OnFrame() {
    const Ref<GameManager> game = GameManager::Instance;
    if (!game || !game->GameStateController) return;
    if (!wired_) WireFades();
    ShowControls(stick && stick->Enabled());
    ShowGun(*game);

    const Ref<LevelManager> level = game->currentLevelManager;
    const bool inLobby =
        game->GameStateController->HasEnteredAState() && game->CurrentGameState() == static_cast<int>(GameState::LOBBY);
    Graphics* graphics = Graphics::Current();
    // The level's meshes, textures and programs go to the driver a slice a frame while the lobby stands over it;
    // once the lobby is left, what is left goes at once, behind the level's start, so that play uploads nothing.
    if (graphics && graphics->IsPreparing()) graphics->ContinuePreparing(inLobby ? kPrepareSliceMs : -1);

    // Once for each level scene, which stands complete by the time the game is in its lobby: the radar's pictures,
    // taken on frames of their own, and the start of the preparing.
    if (!level || mappedLevel_ == level || !inLobby) return;
    mappedLevel_ = level;
    MetaScreenRecipes::CaptureRadarMap(*level);
    if (graphics) graphics->StartPreparing();
}

void ScreenHooks::WireFades() {
    GameFSM& machine = *GameManager::Instance->GameStateController;
    machine.ShowRole()._tween.SetCanvasGroup(roleCard);
    machine.ChooseTrap()._tween.SetCanvasGroup(trapBackpack);
    wired_ = true;
}

void ScreenHooks::ShowGun(const GameManager& game) {
    const bool armed = game.CurrentGameMode() != GameMode::SEEK;
    for (const Ref<CanvasGroup>& group : gunParts) {
        if (!group) continue;
        group->alpha = armed ? 1.0f : 0.0f;
        group->interactable = armed;
        group->blocksRaycasts = armed;
    }
    if (!crosshair) return;
    const Ref<LevelManager> level = game.currentLevelManager;
    const bool playing = game.GameStateController->HasEnteredAState() &&
                         game.CurrentGameState() == static_cast<int>(GameState::IN_GAME) && level &&
                         level->Result == Quenda::LevelResult::NotDecided;
    crosshair->alpha = playing && armed ? 1.0f : 0.0f;
}

void ScreenHooks::ShowControls(bool shown) {
    for (const Ref<CanvasGroup>& group : {stickGroup, jumpGroup, gunGroup}) {
        if (!group) continue;
        group->alpha = shown ? 1.0f : 0.0f;
        group->interactable = shown;
        group->blocksRaycasts = shown;
    }
}
