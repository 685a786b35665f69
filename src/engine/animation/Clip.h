#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Math.h"

/// A recorded motion of a bone tree: what content makes and the animator plays. Bones are the scene objects under
/// the animated root, found by name; a track whose bone is missing is skipped.
struct AnimationClip {
    template <class Value>
    struct Key {
        float time;
        Value value;
    };

    /// Local transform keys of one bone. An empty list leaves that part of the transform alone.
    struct BoneTrack {
        std::string bone;
        std::vector<Key<Vec3>> positions;
        std::vector<Key<Quat>> rotations;
        std::vector<Key<Vec3>> scales;
    };

    /// Fired once each time playback passes its time; the rules of play hang on some of them.
    struct Event {
        float time;
        std::string name;
        float floatParameter = 0;
        int intParameter = 0;
        std::string stringParameter;
    };

    std::string name;
    /// In seconds.
    float length = 1;
    bool loops = true;
    std::vector<BoneTrack> tracks;
    std::vector<Event> events;
};

using ClipPtr = std::shared_ptr<const AnimationClip>;
