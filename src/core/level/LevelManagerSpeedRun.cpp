/*
 * Raises the player's speed once the base set-up has run, and turns a run-out clock into a win
 * through EndGame.
 */
#include "core/level/LevelManagerSpeedRun.h"

#include "gameplay/characters/Character.h"

using Quenda::LevelResult;

void LevelManagerSpeedRun::SetUpPlayer() {
    LevelManager::SetUpPlayer();
    if (player) player->BonusSpeed = kBonusSpeed;
}

LevelResult LevelManagerSpeedRun::CheckGameResult() {
    if (timeRemainToPlay > 0) return LevelResult::NotDecided;
    EndGame(LevelResult::Win);
    return LevelResult::Win;
}
