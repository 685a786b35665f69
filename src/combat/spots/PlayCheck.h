#pragma once

/// What the armed layer asks of the game before it acts.
namespace PlayCheck {

/// The game is in play: `GameManager` exists and stands in IN_GAME.
bool IsInGame();

}  // namespace PlayCheck
