/*
 * Cuts the swept part of a rectangle into slices by measuring each corner as degrees along the
 * sweep, sorting those passed between its start and end, and projecting the steps onto the
 * boundary.
 */
#include "engine/ui/RadialFill.h"

#include <algorithm>
#include <cmath>

std::vector<std::pair<Vec2, Vec2>> RadialFillSlices(Vec2 center, Vec2 half, int origin, float amount, bool clockwise) {
    std::vector<std::pair<Vec2, Vec2>> slices;
    if (half.x <= 0 || half.y <= 0) return slices;
    constexpr float kOriginAngles[4] = {-90, 0, 90, 180};
    const float start = kOriginAngles[std::clamp(origin, 0, 3)];
    const float sweep = amount * 360;
    const float turn = clockwise ? -1.0f : 1.0f;

    // The boundary is straight between corners, so the fan must have a point at each corner it passes.
    std::vector<float> steps{0};
    for (const Vec2& corner : {half, Vec2(-half.x, half.y), -half, Vec2(half.x, -half.y)}) {
        // Half a turn counter-clockwise from the bottom of a square passes corners at 45 and 135,
        // so the steps are 0, 45, 135 and 180 and make three slices.
        const float along = Wrap((std::atan2(corner.y, corner.x) * kRadToDeg - start) * turn, 360);
        if (along > 0 && along < sweep) steps.push_back(along);
    }
    steps.push_back(sweep);
    std::sort(steps.begin(), steps.end());

    const auto edgeAt = [&](float along) {
        const float radians = (start + along * turn) * kDegToRad;
        const Vec2 direction(std::cos(radians), std::sin(radians));
        // The ray stops at whichever edge it meets first; an axis it hardly moves along cannot
        // stop it.
        const float reach = std::min(std::abs(direction.x) > 1e-6f ? half.x / std::abs(direction.x) : kInfinity,
                                     std::abs(direction.y) > 1e-6f ? half.y / std::abs(direction.y) : kInfinity);
        return center + direction * reach;
    };
    for (size_t i = 0; i + 1 < steps.size(); ++i) {
        // A sweep of 0 has equal ends and gives no slice.
        if (steps[i + 1] - steps[i] <= 0) continue;
        slices.emplace_back(edgeAt(steps[i]), edgeAt(steps[i + 1]));
    }
    return slices;
}
