/*
 * Finds the template catalog through the player data and picks random entries; a picked pointer
 * refers into the set itself, so changing the set can invalidate it.
 */
#include "core/cosmetics/PrefabStorage.h"

#include "core/progress/PlayerDataManager.h"
#include "engine/math/Random.h"

PrefabStorage* PrefabStorage::Instance() {
    return PlayerDataManager::Instance ? PlayerDataManager::Instance->PrefabStorage : nullptr;
}

const Template* PrefabStorage::RandomOf(const std::vector<Template>& set) {
    if (set.empty()) return nullptr;
    return &set[static_cast<size_t>(::Random::Range(0, static_cast<int>(set.size())))];
}
