/*
 * Holds the one current level and its list of thieves. Opening or clearing replaces the whole
 * state, so the thieves, the baby and the win callback of the level before do not carry over.
 */
#include "combat/level/CombatLevel.h"

#include <algorithm>

#include "engine/base/RunStatic.h"
#include "gameplay/characters/LevelCast.h"

namespace {

RunStatic<CombatLevel> current;

}  // namespace

CombatLevel& CombatLevel::Current() {
    return *current;
}

void CombatLevel::Open() {
    *current = CombatLevel();
    current->isOpen = true;
}

void CombatLevel::Clear() {
    *current = CombatLevel();
}

bool CombatLevel::IsActualPlaying() {
    return LevelCast::Current().isActualPlaying;
}

void CombatLevel::AddEnemy(Ref<Enemy> enemy) {
    Enemies.push_back(enemy);
}

void CombatLevel::RemoveEnemy(Ref<Enemy> enemy) {
    const auto found = std::find(Enemies.begin(), Enemies.end(), enemy);
    // Stops a second removal of the same thief from reporting the win again.
    if (found == Enemies.end()) return;
    Enemies.erase(found);
    if (Enemies.empty()) onAllEnemiesRemoved();
}
