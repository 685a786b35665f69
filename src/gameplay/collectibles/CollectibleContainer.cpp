/*
 * Hands out pick-ups by kind and takes them back, so that a returned one is used again before
 * another is spawned. Both paths meet in one map keyed by the parameter's value: a return pushes
 * onto the stack of that kind, a request pops from its end and falls back to the game manager's
 * templates.
 */
#include "gameplay/collectibles/CollectibleContainer.h"

#include <stdexcept>

#include "core/flow/GameManager.h"
#include "gameplay/collectibles/Collectible.h"

Ref<Collectible> CollectibleContainer::GetCollectible(const CollectibleParameter& parameter, bool active) {
    Ref<Collectible> collectible;
    auto stored = availableCollectible.find(parameter);
    // A popped reference that tests empty is simply dropped, and the search goes on down the
    // stack.
    while (stored != availableCollectible.end() && !stored->second.empty() && !collectible) {
        collectible = stored->second.back();
        stored->second.pop_back();
    }
    if (!collectible && GameManager::Instance) {
        for (const Template& source : GameManager::Instance->CollectiblePrefabs()) {
            SceneObject& copy = source.Spawn();
            copy.SetActive(false);
            const Ref<Collectible> made = copy.GetInChildren<Collectible>(Search::IncludeInactive);
            if (made && made->parameter && *made->parameter == parameter) {
                collectible = made;
                break;
            }
            // A template's kind can be read only from a spawned copy, so each copy that does not
            // match is destroyed before the next is tried.
            copy.DestroyNow();
        }
    }
    if (!collectible) throw std::runtime_error("Collectible prefab not found!");
    collectible->Object().SetActive(active);
    return collectible;
}

void CollectibleContainer::ReturnCollectible(Ref<Collectible> collectible) {
    if (!collectible) return;
    collectible->Object().SetActive(false);
    if (!collectible->parameter) return;
    // The first return of a kind creates its stack.
    availableCollectible[*collectible->parameter].push_back(collectible);
}
