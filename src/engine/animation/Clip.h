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

    /// What a slerp from one rotation key to the next works out before it knows how far along it goes.
    struct KeyTurn {
        /// The next key, on the same side of the sphere as the one before.
        Quat to;
        float angle = 0;
        float sinAngle = 0;
        /// So close that the turn is mixed straight.
        bool straight = true;
    };

    /// Local transform keys of one bone. An empty list leaves that part of the transform alone.
    struct BoneTrack {
        std::string bone;
        std::vector<Key<Vec3>> positions;
        std::vector<Key<Quat>> rotations;
        std::vector<Key<Vec3>> scales;
        /// One for each rotation key but the last, once `FindTurns` has been told the keys are final; sampling
        /// gives the same turns with them as without, only sooner.
        std::vector<KeyTurn> turns;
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
    /// Once `FindTurns` has been told the keys are final: the times of every key list of every track, when they
    /// all key at these very times, as a written clip does; otherwise empty. A pose then finds its place among the
    /// keys once for the whole clip.
    std::vector<float> keyTimes;

    /// Works out every track's turns from its rotation keys, and the times the tracks share, from keys that must
    /// not change after.
    void FindTurns();
};

using ClipPtr = std::shared_ptr<const AnimationClip>;
