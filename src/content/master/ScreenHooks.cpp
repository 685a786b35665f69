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

void ScreenHooks::OnFrame() {
    const Ref<GameManager> game = GameManager::Instance;
    if (!game || !game->GameStateController) return;
    if (!wired_) WireFades();
    ShowControls(stick && stick->Enabled());
    ShowCrosshair(*game);

    // Once for each level scene, which stands complete by the time the game is in its lobby.
    const Ref<LevelManager> level = game->currentLevelManager;
    if (!level || mappedLevel_ == level.Get()) return;
    if (game->CurrentGameState() != static_cast<int>(GameState::LOBBY)) return;
    mappedLevel_ = level.Get();
    MetaScreenRecipes::CaptureRadarMap(*level);
    // While the lobby stands over the new level: its meshes, textures and programs go to the driver now rather than
    // on the frames in play that first show them.
    if (Graphics* graphics = Graphics::Current()) graphics->Prepare();
}

void ScreenHooks::WireFades() {
    GameFSM& machine = *GameManager::Instance->GameStateController;
    machine.ShowRole()._tween.SetCanvasGroup(roleCard);
    machine.ChooseTrap()._tween.SetCanvasGroup(trapBackpack);
    wired_ = true;
}

void ScreenHooks::ShowCrosshair(const GameManager& game) {
    if (!crosshair) return;
    const Ref<LevelManager> level = game.currentLevelManager;
    const bool playing = game.GameStateController->HasEnteredAState() &&
                         game.CurrentGameState() == static_cast<int>(GameState::IN_GAME) && level &&
                         level->Result == Quenda::LevelResult::NotDecided;
    crosshair->alpha = playing ? 1.0f : 0.0f;
}

void ScreenHooks::ShowControls(bool shown) {
    for (const Ref<CanvasGroup>& group : {stickGroup, jumpGroup, gunGroup}) {
        if (!group) continue;
        group->alpha = shown ? 1.0f : 0.0f;
        group->interactable = shown;
        group->blocksRaycasts = shown;
    }
}
