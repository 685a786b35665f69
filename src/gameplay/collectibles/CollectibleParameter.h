#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "core/levels/Role.h"
#include "gameplay/characters/CollectibleResource.h"

/// One kind of pick-up: what it grants, whether it comes back, and who may take it.
class CollectibleParameter {
public:
    std::vector<CollectibleResource> containedResourses;
    /// Nothing reads it.
    float delayFirstSpawnTime = 0;
    bool canRespawn = false;
    float respawnTime = 5;
    /// Only the user's character may take it.
    bool isOnlyPlayer = false;
    /// Roles that may not take it: a role holding all of its bits.
    Role excludeRole = Role::NotSet;

    virtual ~CollectibleParameter() = default;

    const std::vector<CollectibleResource>& Resources() const { return containedResourses; }
    float DelayFirstSpawnTime() const { return delayFirstSpawnTime; }
    bool CanRespawn() const { return canRespawn; }
    float RespawnTime() const { return respawnTime; }
    bool IsOnlyPlayer() const { return isOnlyPlayer; }
    Role ExcludeRole() const { return excludeRole; }

    bool CanCollect(Role role) const;
    bool IsKeyCollectible() const;

    /// The same kind, first delay, resources in order and respawn; who may take it is not compared.
    bool operator==(const CollectibleParameter& other) const;
    size_t Hash() const;
};

template <>
struct std::hash<CollectibleParameter> {
    size_t operator()(const CollectibleParameter& parameter) const noexcept { return parameter.Hash(); }
};
