#pragma once

#include <cstdint>
#include <string_view>

/// The id of an animation parameter, state or tag: the same name always gives the same number, in every run, so
/// callers hash their names once and keep the number.
constexpr int AnimatorHash(std::string_view name) {
    // 32-bit FNV-1a.
    uint32_t hash = 2166136261u;
    for (const char c : name) {
        hash ^= static_cast<uint8_t>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}
