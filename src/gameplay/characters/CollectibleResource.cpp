/*
 * Names, hashes and prints a resource. The hash mixes the same four fields that the defaulted
 * equality compares, so equal resources give equal hashes.
 */
#include "gameplay/characters/CollectibleResource.h"

#include <fmt/core.h>

#include <functional>

const char* CollectibleTypeName(CollectibleType type) {
    switch (type) {
        case CollectibleType::Gold: return "Gold";
        case CollectibleType::Speed: return "Speed";
        case CollectibleType::Key: return "Key";
        case CollectibleType::Invisible: return "Invisible";
        case CollectibleType::ReduceDetectRange: return "ReduceDetectRange";
        case CollectibleType::Stealth: return "Stealth";
        case CollectibleType::Big_Gold: return "Big_Gold";
    }
    // Reached only by a number cast to the enum that none of the cases names.
    return "?";
}

size_t CollectibleResource::Hash() const {
    size_t hash = std::hash<int>()(static_cast<int>(collectibleType));
    for (const size_t part :
         {std::hash<float>()(amount), std::hash<float>()(effectiveTime), std::hash<int32_t>()(maxStack)}) {
        // Multiplying before adding makes the position of a field count, so amount 1 with time 2
        // and amount 2 with time 1 do not simply add up to the same hash.
        hash = hash * 31 + part;
    }
    return hash;
}

std::string CollectibleResource::ToString() const {
    return fmt::format("{0}: {1}, {2}: {3}, {4}: {5}, {6}: {7}", "collectibleType",
                       CollectibleTypeName(collectibleType), "amount", amount, "effectiveTime", effectiveTime,
                       "maxStack", maxStack);
}
