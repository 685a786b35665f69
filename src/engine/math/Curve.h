#pragma once

#include <initializer_list>
#include <vector>

/// A smooth function through keys in order of time. It never overshoots them, is level beyond the first and the last,
/// and is a straight line when there are only two. With no keys it is 0.
class Curve {
public:
    struct Key {
        float time;
        float value;
    };

    Curve() = default;
    Curve(std::initializer_list<Key> keys) : keys_(keys) { FindSlopes(); }
    explicit Curve(std::vector<Key> keys) : keys_(std::move(keys)) { FindSlopes(); }

    float Evaluate(float time) const;
    const std::vector<Key>& Keys() const { return keys_; }

private:
    float SlopeAt(size_t key) const;
    /// Each key's slope, worked out once: a tween asks the curve every frame.
    void FindSlopes();

    std::vector<Key> keys_;
    std::vector<float> slopes_;
};
