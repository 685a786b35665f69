#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Math.h"

/// A flat figure of bones with sprites hung on them, and its keyed animations: what content makes for markers and
/// the like. Positions are in the figure's own units, rotations in degrees, counter-clockwise.
struct Skeleton2D {
    template <class Value>
    struct Key {
        float time;
        Value value;
    };

    struct Bone {
        std::string name;
        /// An earlier bone, or -1 for a root.
        int parent = -1;
        Vec2 position;
        float rotation = 0;
        Vec2 scale{1};
    };

    /// Drawn in list order, later slots on top.
    struct Slot {
        std::string name;
        int bone = 0;
        /// Empty shows nothing.
        std::string sprite;
        Color color = kWhite;
    };

    /// Keys set a bone's local values outright; an empty list leaves the set-up value.
    struct BoneTimeline {
        int bone = 0;
        std::vector<Key<Vec2>> positions;
        std::vector<Key<float>> rotations;
        std::vector<Key<Vec2>> scales;
    };

    struct SlotTimeline {
        int slot = 0;
        /// Stepped: each key holds until the next.
        std::vector<Key<std::string>> sprites;
        std::vector<Key<Color>> colors;
    };

    struct Animation {
        std::string name;
        /// In seconds.
        float length = 1;
        std::vector<BoneTimeline> bones;
        std::vector<SlotTimeline> slots;
    };

    std::vector<Bone> bones;
    std::vector<Slot> slots;
    std::vector<Animation> animations;

    /// The animation of that name, or null.
    const Animation* Find(std::string_view animation) const {
        for (const Animation& candidate : animations) {
            if (candidate.name == animation) return &candidate;
        }
        return nullptr;
    }
};
