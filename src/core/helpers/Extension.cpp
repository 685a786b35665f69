#include "core/helpers/Extension.h"

#include <algorithm>
#include <stdexcept>

#include "engine/math/Random.h"
#include "engine/time/Time.h"

Sequence Extension::CountDown(float time, std::function<void()> endAction) {
    float remaining = time;
    while (remaining > 0) {
        co_await NextFrame();
        remaining -= Time::Delta();
    }
    if (endAction) endAction();
}

int Extension::RandomExceptList(int min, int max, const std::vector<int>& excepts) {
    std::vector<int> left;
    for (int value = min; value <= max; ++value) left.push_back(value);
    for (const int except : excepts) {
        const auto found = std::ranges::find(left, except);
        if (found != left.end()) left.erase(found);
    }
    if (left.empty()) throw std::out_of_range("RandomExceptList has no number left to pick");
    return left[Random::Range(0, static_cast<int>(left.size()))];
}
