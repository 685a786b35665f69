/*
 * Sums a mode's seeker groups and records the role and mode a level is being played in.
 */
#include "core/levels/LevelData.h"

namespace Quenda::Crandle {

int LevelData::GameModeData::GetSeekerAmount() const {
    int amount = 0;
    for (const SeekerSetup& setup : SeekerSetups) amount += setup.number;
    return amount;
}

void LevelData::SetPlayerRole(Role role, ::GameMode gameMode) {
    PlayerRole = role;
    SetGameMode(gameMode);
}

void LevelData::SetGameMode(::GameMode gameMode) {
    for (const GameModeData& mode : GameModes) {
        if (mode.GameMode == gameMode) {
            // This is a copy, so later edits to GameModes do not reach the active mode.
            ActiveGameModeData = mode;
            return;
        }
    }
}

}  // namespace Quenda::Crandle
