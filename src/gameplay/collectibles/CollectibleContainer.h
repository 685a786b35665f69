#pragma once

#include <unordered_map>
#include <vector>

#include "engine/base/Ref.h"
#include "gameplay/collectibles/CollectibleParameter.h"

class Collectible;

/// Reuses pick-ups by kind: the inactive ones of each parameter wait on a stack. Nothing creates one.
class CollectibleContainer {
public:
    std::unordered_map<CollectibleParameter, std::vector<Ref<Collectible>>> availableCollectible;

    /// A stored one of an equal parameter, else a new copy of the first matching template of the game manager.
    /// Throws "Collectible prefab not found!" when no template matches.
    Ref<Collectible> GetCollectible(const CollectibleParameter& parameter, bool active);
    void ReturnCollectible(Ref<Collectible> collectible);
};
