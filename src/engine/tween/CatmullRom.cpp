/*
 * Lays a curve through the given points and measures it as a chain of short straight pieces.
 * `Build` fills the table of lengths; `At` searches it to turn a share of the length into a place
 * on the curve, which `OnStretch` computes.
 */
#include "engine/tween/CatmullRom.h"

#include <algorithm>

void CatmullRom::Build(std::span<const Vec3> points, int subdivisions) {
    points_.assign(points.begin(), points.end());
    subdivisions_ = std::max(1, subdivisions);
    lengths_.clear();
    if (points_.empty()) return;

    lengths_.push_back(0);
    Vec3 last = points_.front();
    for (size_t stretch = 0; stretch + 1 < points_.size(); ++stretch) {
        for (int step = 1; step <= subdivisions_; ++step) {
            // Three points at 4 subdivisions give 9 lengths: the 0 at the start and 4 for each of
            // the two stretches.
            const Vec3 point = OnStretch(stretch, static_cast<float>(step) / subdivisions_);
            lengths_.push_back(lengths_.back() + glm::distance(last, point));
            last = point;
        }
    }
}

Vec3 CatmullRom::At(float share) const {
    if (points_.size() < 2) return points_.empty() ? Vec3() : points_.front();
    share = Clamp01(share);
    if (share >= 1) return points_.back();
    // All points coincide, so there is no length to divide up.
    if (Length() <= 0) return points_.front();

    const float distance = share * Length();
    // Finds the piece that holds the distance: with lengths 0, 1, 3 and distance 2, `next` is 2,
    // `step` is 1 and `within` is 0.5. The leading 0 keeps `next` at 1 or more, and the min covers
    // a distance that rounds up to the full length.
    const size_t next = std::upper_bound(lengths_.begin(), lengths_.end(), distance) - lengths_.begin();
    const size_t step = std::min(next, lengths_.size() - 1) - 1;
    const float span = lengths_[step + 1] - lengths_[step];
    const float within = span > 0 ? (distance - lengths_[step]) / span : 0;
    // At 4 subdivisions, step 5 is step 1 of stretch 1.
    const size_t stretch = step / subdivisions_;
    return OnStretch(stretch, (static_cast<float>(step % subdivisions_) + within) / subdivisions_);
}

Vec3 CatmullRom::OnStretch(size_t stretch, float t) const {
    const size_t last = points_.size() - 1;
    const Vec3 p1 = points_[stretch];
    const Vec3 p2 = points_[stretch + 1];
    // Beyond the ends the curve carries straight on, so that it leaves the first point and reaches the last one
    // heading along the path.
    const Vec3 p0 = stretch > 0 ? points_[stretch - 1] : p1 * 2.0f - p2;
    const Vec3 p3 = stretch + 2 <= last ? points_[stretch + 2] : p2 * 2.0f - p1;
    const float t2 = t * t;
    const float t3 = t2 * t;
    // Gives p1 at t = 0 and p2 at t = 1, so neighbouring stretches meet at the points.
    return 0.5f * (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
}
