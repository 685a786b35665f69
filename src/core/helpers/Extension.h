#pragma once

#include <functional>
#include <iterator>
#include <ranges>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/Math.h"
#include "engine/time/Sequence.h"

class Collider;
class ParticleSystem;

/// Small helpers of the game: an effect run to its end, spawn points clear of what stands, a countdown, a random
/// number outside a list, and appending to a list.
class Extension {
public:
    /// Host it with `StartSequence`. Plays the effect, waits until its last particle has died, then hides its object.
    static Sequence RunEffect(Ref<ParticleSystem> fx);

    /// False when the point of any listed collider's world box nearest to `checkPosition` lies closer than
    /// `minRange`; true otherwise, and for an empty list.
    static bool CanSpawn(Vec3 checkPosition, const std::vector<Ref<Collider>>& existTransforms, float minRange);
    /// Up to `tries` times, a point with x and z drawn inside the world box of one of `colliderToSpawns` picked at
    /// random, at that box's middle height; the first that `CanSpawn` accepts. When none is accepted, the last point
    /// tried; with no tries, the origin.
    static Vec3 RandomPointInBounds(const std::vector<Ref<Collider>>& existTransforms, float minRange,
                                    const std::vector<Ref<Collider>>& colliderToSpawns, int tries);

    /// Host it with `StartSequence`. Counts frame time down from `time`, then calls `endAction` (if any); with no
    /// time left it calls at once, within the start.
    static Sequence CountDown(float time, std::function<void()> endAction);

    /// A uniform pick among `min` to `max`, both included, after one occurrence of each value of `excepts` is
    /// taken out. Throws when nothing is left to pick.
    static int RandomExceptList(int min, int max, const std::vector<int>& excepts);

    template <class T, std::ranges::input_range Items>
    static void AddToList(std::vector<T>& list, const Items& items) {
        list.insert(list.end(), std::ranges::begin(items), std::ranges::end(items));
    }
};
