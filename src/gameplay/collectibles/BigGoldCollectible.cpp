/*
 * Takes the pick-up as usual, then spawns the big-gold effect where it lies if the collector's
 * character has the Manual role.
 */
#include "gameplay/collectibles/BigGoldCollectible.h"

#include "core/flow/GameManager.h"
#include "gameplay/characters/Character.h"
#include "gameplay/characters/Collector.h"

void BigGoldCollectible::GetCollected(Collector* collector) {
    Collectible::GetCollected(collector);
    if (!collector || !GameManager::Instance) return;
    const Ref<Character> character = collector->Character();
    if (character && HasRole(character->Role(), Role::Manual)) {
        GameManager::Instance->SpawnEffBigGold(Object().Position());
    }
}
