#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/base/Ref.h"
#include "gameplay/characters/CollectibleResource.h"
#include "gameplay/characters/CollectibleResourceProcessor.h"

class Character;
class Collectible;

/// The resources granted to one character, each stack newest on top. A hearing cut is a plain sum, with no stack.
class Collector {
public:
    using Stack = std::vector<std::unique_ptr<CollectibleResourceProcessor>>;

    explicit Collector(::Character& character) : character_(&character) {}

    Ref<::Character> Character() const { return character_; }

    /// True only when a processor was pushed.
    bool AddResource(const CollectibleResource& resource);
    bool RemoveResource(const CollectibleResource& resource);
    /// Every resource of that type.
    bool RemoveResource(CollectibleType type);
    /// The amount in effect. Expired grants on top of their stacks are dropped on the way.
    float GetResource(CollectibleType type);
    /// Ends every effect and forgets every resource.
    void Reset();
    bool IsFullStack(const CollectibleResource& resource);
    /// Created empty on first use.
    Stack& GetProcessors(const CollectibleResource& resource);
    int CountProcessor(CollectibleType type) const;
    /// Takes the level's nearest shown pick-up when it is in reach and this character may have it. Nothing in the
    /// game calls it.
    void Collect();
    /// Grants the pick-up's resources in order, then takes it.
    void CollectResource(Collectible& collectible);

    float reduceDetectRange = 0;

private:
    ::Character* character_;
    /// In the order the resources were first granted.
    std::vector<std::pair<CollectibleResource, Stack>> _collectibles;
};
