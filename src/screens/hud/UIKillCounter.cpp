/*
 * Keeps a row of icons in step with the hiders left. Init takes the count from the level and grows
 * the icon pool to match; after that each hider's death walks the count down and a revive walks it
 * up by one. The count doubles as an index: icons below it are alive, and the one at it is the
 * last crossed out.
 */
#include "screens/hud/UIKillCounter.h"

#include "core/flow/GameManager.h"
#include "core/level/LevelManager.h"
#include "gameplay/characters/Character.h"
#include "screens/hud/UIKillCounterItem.h"

namespace {

bool OnBonusLevel() {
    const Ref<GameManager> game = GameManager::Instance;
    const Ref<LevelManager> level = game ? game->CurrentLevelManager() : nullptr;
    return level && level->isLevelBonus;
}

}  // namespace

void UIKillCounter::OnCreated() {
    // The tally lives for the whole run, so it never lets go.
    Character::OnDie.Subscribe(this, &UIKillCounter::OnCharacterDie);
    if (const Ref<GameManager> game = GameManager::Instance) game->OnRevive.Subscribe(this, &UIKillCounter::OnRevive);
}

void UIKillCounter::Init() {
    Object().SetActive(true);
    if (OnBonusLevel()) {
        Object().SetActive(false);
        return;
    }
    const Ref<GameManager> game = GameManager::Instance;
    const Ref<LevelManager> level = game ? game->CurrentLevelManager() : nullptr;
    killCount = level ? static_cast<int>(level->hiders.size()) : 0;
    for (int i = 0; i < killCount; ++i) {
        // At most one icon is spawned per pass. Without a prefab the pool can stay shorter than
        // the count, hence the bounds checks here and in the handlers.
        if (static_cast<int>(killCounterItems.size()) <= i && killCounterPrefab)
            killCounterItems.push_back(killCounterPrefab.SpawnUnder(Object()));
        if (i >= static_cast<int>(killCounterItems.size()) || !killCounterItems[i]) continue;
        killCounterItems[i]->Object().SetActive(true);
        killCounterItems[i]->SetAlive(true);
    }
    // Icons left from a bigger level are hidden: with 8 pooled and 5 hiders, 5 to 7 go off.
    for (size_t i = killCount; i < killCounterItems.size(); ++i) {
        if (killCounterItems[i]) killCounterItems[i]->Object().SetActive(false);
    }
}

void UIKillCounter::OnCharacterDie(Ref<Character> character) {
    if (OnBonusLevel() || !character || !HasRole(character->Role(), Role::Hider) || killCounterItems.empty()) return;
    if (killCount <= 0) return;
    // Decrementing first makes the count the index of the last live icon: 5 becomes 4, and icon 4
    // is crossed out.
    --killCount;
    if (killCount < static_cast<int>(killCounterItems.size()) && killCounterItems[killCount])
        killCounterItems[killCount]->SetAlive(false);
}

void UIKillCounter::OnRevive() {
    const Ref<GameManager> game = GameManager::Instance;
    if (!game || game->CurrentGameMode() != GameMode::HIDE) return;
    if (killCount >= static_cast<int>(killCounterItems.size()) || !killCounterItems[killCount]) return;
    // Mirrors the death order: icon 4 is restored first, then the count returns to 5.
    killCounterItems[killCount]->SetAlive(true);
    ++killCount;
}
