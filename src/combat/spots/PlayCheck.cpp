/*
 * Tells whether the game is in play; without a GameManager the answer is no.
 */
#include "combat/spots/PlayCheck.h"

#include "core/flow/GameManager.h"
#include "core/flow/GameState.h"

namespace PlayCheck {

bool IsInGame() {
    const Ref<GameManager> manager = GameManager::Instance;
    return manager && manager->CurrentGameState() == static_cast<int>(GameState::IN_GAME);
}

}  // namespace PlayCheck
