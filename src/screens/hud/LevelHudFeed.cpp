/*
 * Pushes the current level's remaining time into the clock on activation and again on every frame,
 * and lays out the hider tally only when the level differs from the one last tallied.
 */
#include "screens/hud/LevelHudFeed.h"

#include "core/flow/GameManager.h"
#include "core/level/LevelManager.h"
#include "screens/hud/UIKillCounter.h"
#include "screens/hud/UiRemainTimeToPlay.h"

namespace {

Ref<LevelManager> CurrentLevel() {
    return GameManager::Instance ? GameManager::Instance->CurrentLevelManager() : nullptr;
}

}  // namespace

void LevelHudFeed::OnActivated() {
    const Ref<LevelManager> level = CurrentLevel();
    if (!level) return;
    // Calling Init again for the same level would restore the icons of hiders already caught.
    if (killCounter && level != tallied_) {
        killCounter->Init();
        tallied_ = level;
    }
    if (clock) {
        clock->ActiveUI(true);
        clock->SetLayout(level->timeRemainToPlay);
    }
}

void LevelHudFeed::OnFrame() {
    const Ref<LevelManager> level = CurrentLevel();
    if (clock && level) clock->SetLayout(level->timeRemainToPlay);
}
