/*
 * Rewrites the labels late in each frame from the level singleton. The flag is sampled only on
 * activation, so a level that appears later stays unshown until the next one.
 */
#include "screens/hud/LevelInfo.h"

#include "core/level/LevelManager.h"
#include "engine/ui/Label.h"

namespace Quenda::Crandle {

void LevelInfo::OnActivated() {
    canShowInfo = static_cast<bool>(LevelManager::Instance);
}

void LevelInfo::OnLateFrame() {
    const Ref<LevelManager> level = LevelManager::Instance;
    if (!canShowInfo || !level) return;
    // Found hiders are subtracted from the full list: 5 hiders with 2 found reads "3".
    if (hiderCount) hiderCount->text = std::to_string(static_cast<int>(level->hiders.size()) - level->hiderFoundCount);
    if (seekerCount) seekerCount->text = std::to_string(level->seekers.size());
    if (timer) timer->text = level->isActualPlaying ? "Kill all Thieves" : "Prepare";
}

}  // namespace Quenda::Crandle
