#pragma once

#include <span>
#include <vector>

#include "engine/math/Math.h"

/// A smooth curve through points in order, walked at an even speed. Its storage is kept when it is built again.
class CatmullRom {
public:
    /// Each stretch between two points is measured in `subdivisions` steps; more make the speed more even.
    void Build(std::span<const Vec3> points, int subdivisions);

    float Length() const { return lengths_.empty() ? 0 : lengths_.back(); }
    /// The point `share` of the length along, clamped to [0, 1]: the first point at 0, the last at 1.
    Vec3 At(float share) const;
    const std::vector<Vec3>& Points() const { return points_; }

private:
    Vec3 OnStretch(size_t stretch, float t) const;

    std::vector<Vec3> points_;
    /// The length up to each step, from 0 at the first point.
    std::vector<float> lengths_;
    int subdivisions_ = 1;
};
