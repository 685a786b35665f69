/*
 * Hides a taken pick-up, reports a key taken by the user, plays the collect effect and, where the
 * parameter allows, shows the model again after a delay. Deactivation kills the pending timers, so
 * a hidden model then waits for another call to show it.
 */
#include "gameplay/collectibles/Collectible.h"

#include "core/flow/GameManager.h"
#include "engine/tween/Tweens.h"
#include "gameplay/characters/Character.h"
#include "gameplay/characters/Collector.h"
#include "gameplay/collectibles/CollectibleParameter.h"
#include "services/utilities/SimplePool.h"

void Collectible::GetCollected(Collector* collector) {
    if (model) model->SetActive(false);
    if (parameter && parameter->CanRespawn()) ScheduleRespawn(parameter->RespawnTime());
    // Without a collector the pick-up is still hidden and its return still scheduled.
    if (!collector) return;
    const Ref<Character> character = collector->Character();
    if (character && HasRole(character->Role(), Role::Manual) && parameter && parameter->IsKeyCollectible() &&
        GameManager::Instance) {
        GameManager::Instance->OnKeyCollected();
    }
    if (collectFX) SimplePool::Spawn(collectFX, Object().Position(), Object().Rotation());
}

void Collectible::Respawn() {
    if (model) model->SetActive(true);
}

void Collectible::DelayedSpawn(float seconds) {
    if (model) model->SetActive(false);
    ScheduleRespawn(seconds);
}

void Collectible::ScheduleRespawn(float seconds) {
    // Finished timers are dropped before one is added, so the list does not grow with every
    // respawn.
    std::erase_if(respawns_, [](const Tween& tween) { return !tween.IsActive(); });
    respawns_.push_back(Tweens::Delay(this, seconds).OnComplete(Callback<>(this, [this] { Respawn(); })));
}

void Collectible::OnDeactivated() {
    for (const Tween& respawn : respawns_) respawn.Kill();
    respawns_.clear();
}
