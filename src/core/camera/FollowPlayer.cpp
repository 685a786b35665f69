/*
 * Copies the character's position in the late frame, and leaves the object where it last stood
 * outside play or while there is no level or player.
 */
#include "core/camera/FollowPlayer.h"

#include "core/flow/GameManager.h"
#include "core/flow/GameState.h"
#include "core/level/LevelManager.h"
#include "gameplay/characters/Character.h"

void FollowPlayer::OnLateFrame() {
    if (!GameManager::Instance || GameManager::Instance->CurrentGameState() != static_cast<int>(GameState::IN_GAME)) {
        return;
    }
    if (!LevelManager::Instance || !LevelManager::Instance->player) return;
    Object().SetPosition(LevelManager::Instance->player->Object().Position() + kUp * kHeight);
}
