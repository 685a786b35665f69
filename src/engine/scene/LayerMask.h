#pragma once

#include <cstdint>

inline constexpr int kLayerCount = 32;

/// A set of layers. The game gives the numbers their meaning; 0 is where an object starts.
struct LayerMask {
    uint32_t bits = 0;

    template <class... Layers>
    static constexpr LayerMask Of(Layers... layers) {
        return {(0u | ... | (1u << layers))};
    }
    static constexpr LayerMask All() { return {~0u}; }

    constexpr bool Has(int layer) const { return bits >> layer & 1; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator&(LayerMask other) const { return {bits & other.bits}; }
    constexpr LayerMask operator~() const { return {~bits}; }
    constexpr bool operator==(const LayerMask&) const = default;
};
