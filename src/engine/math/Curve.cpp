/*
 * Evaluates a smooth curve through keyed values. Construction stores the keys and works out one
 * slope per key; Evaluate then finds the pair around a time and blends their values and slopes, so
 * the two lists must stay in step.
 */
#include "engine/math/Curve.h"

#include <algorithm>

float Curve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    // Written as a negation so that a NaN time also ends here.
    if (!(time > keys_.front().time)) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;

    // The returns above leave a time strictly between the outer keys, so both neighbours exist.
    const size_t next = std::ranges::upper_bound(keys_, time, {}, &Key::time) - keys_.begin();
    const Key from = keys_[next - 1];
    const Key to = keys_[next];
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1 - t;
    return from.value + (to.value - from.value) * t * t * (3 - 2 * t) +
           span * t * rest * (slopes_[next - 1] * rest - slopes_[next] * t);
}

void Curve::FindSlopes() {
    // With fewer than two keys the curve is level and asks for none.
    if (keys_.size() < 2) return;
    slopes_.reserve(keys_.size());
    for (size_t key = 0; key < keys_.size(); ++key) slopes_.push_back(SlopeAt(key));
}

float Curve::SlopeAt(size_t key) const {
    const auto slopeAfter = [this](size_t i) {
        const float span = keys_[i + 1].time - keys_[i].time;
        return span > 0 ? (keys_[i + 1].value - keys_[i].value) / span : 0;
    };
    if (key == 0) return slopeAfter(0);
    if (key + 1 == keys_.size()) return slopeAfter(key - 1);

    // The harmonic mean keeps the curve between its keys.
    const float before = slopeAfter(key - 1);
    const float after = slopeAfter(key);
    // Slopes 1 and 3 give 1.5; opposite or level ones give 0, so a peak stays level.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}
