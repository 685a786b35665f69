/*
 * Decides who may take a pick-up, and supplies the equality and hash that let a parameter serve as
 * a map key. The hash may only mix in fields that equality compares; otherwise two equal
 * parameters could land in different buckets and a stored pick-up would not be found.
 */
#include "gameplay/collectibles/CollectibleParameter.h"

#include <algorithm>
#include <functional>
#include <typeinfo>

namespace {

void Combine(size_t& seed, size_t value) {
    // Shifting the running seed makes order count, as it does when the resource lists are
    // compared.
    seed ^= value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
}

}  // namespace

bool CollectibleParameter::CanCollect(Role role) const {
    if (isOnlyPlayer && !HasRole(role, Role::Manual)) return false;
    if (excludeRole != Role::NotSet && HasRole(role, excludeRole)) return false;
    return true;
}

bool CollectibleParameter::IsKeyCollectible() const {
    return std::any_of(containedResourses.begin(), containedResourses.end(),
                       [](const CollectibleResource& resource) { return resource.Type() == CollectibleType::Key; });
}

bool CollectibleParameter::operator==(const CollectibleParameter& other) const {
    return typeid(*this) == typeid(other) && delayFirstSpawnTime == other.delayFirstSpawnTime &&
           containedResourses == other.containedResourses && canRespawn == other.canRespawn &&
           respawnTime == other.respawnTime;
}

size_t CollectibleParameter::Hash() const {
    // The dynamic type is compared but not hashed: parameters of different classes may share a
    // hash, and equality then tells them apart.
    size_t seed = std::hash<float>{}(delayFirstSpawnTime);
    for (const CollectibleResource& resource : containedResourses) Combine(seed, resource.Hash());
    Combine(seed, std::hash<bool>{}(canRespawn));
    Combine(seed, std::hash<float>{}(respawnTime));
    return seed;
}
