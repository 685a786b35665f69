#pragma once

#include <functional>
#include <iterator>
#include <ranges>
#include <vector>

#include "engine/time/Sequence.h"

/// Small helpers of the game: a countdown, a random number outside a list, and appending to a list.
class Extension {
public:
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
