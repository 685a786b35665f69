#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

/// What a resource grants.
enum class CollectibleType {
    Gold = 0,
    Speed = 1,
    Key = 2,
    Invisible = 3,
    ReduceDetectRange = 4,
    Stealth = 5,
    Big_Gold = 6
};

const char* CollectibleTypeName(CollectibleType type);

/// One grant's recipe, used by value: two with the same four values are the same resource.
class CollectibleResource {
public:
    CollectibleType collectibleType = CollectibleType::Gold;
    /// Coins, keys, speed units added to the bonus, or units cut from the hearing radius.
    float amount = 1;
    /// Seconds the effect lasts; negative for ever.
    float effectiveTime = -1;
    /// Most grants of this resource in effect at once; 0 or less for no limit.
    int32_t maxStack = 0;

    CollectibleResource() = default;
    CollectibleResource(CollectibleType type, float amount, float effectiveTime, int32_t maxStack)
        : collectibleType(type), amount(amount), effectiveTime(effectiveTime), maxStack(maxStack) {}

    CollectibleType Type() const { return collectibleType; }
    float Amount() const { return amount; }
    float TimeEffective() const { return effectiveTime; }
    int32_t MaxStack() const { return maxStack; }

    bool operator==(const CollectibleResource&) const = default;
    size_t Hash() const;
    /// "collectibleType: Speed, amount: 12, effectiveTime: inf, maxStack: 1"
    std::string ToString() const;
};

template <>
struct std::hash<CollectibleResource> {
    size_t operator()(const CollectibleResource& resource) const noexcept { return resource.Hash(); }
};
