#pragma once

#include <string_view>

#include "engine/animation/AnimatorHash.h"

/// What one layer of an animator plays. Empty (`IsValid` false) for the next state of a layer that is not fading.
struct AnimatorStateInfo {
    int nameHash = 0;
    int tagHash = 0;
    /// Whole loops done plus the share of the current one; it goes on growing past 1 while a held state rests on its
    /// last pose.
    float normalizedTime = 0;
    /// Seconds the motion lasts at speed 1; for a blend, its children's lengths weighed as they are blended now.
    float length = 0;
    /// The state's speed times its speed parameter times the animator's speed.
    float speed = 1;
    bool loops = false;

    bool IsValid() const { return nameHash != 0; }
    bool IsName(int hash) const { return IsValid() && nameHash == hash; }
    bool IsName(std::string_view name) const { return IsName(AnimatorHash(name)); }
    bool IsTag(int hash) const { return IsValid() && tagHash == hash; }
    bool IsTag(std::string_view tag) const { return IsTag(AnimatorHash(tag)); }
};
