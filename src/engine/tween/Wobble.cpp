/*
 * Works out each offset from its arguments alone, so frames can be evaluated in any order and
 * repeat exactly. Punch shapes one damped sine, while Shake blends between hashed directions.
 */
#include "engine/tween/Wobble.h"

namespace Wobble {
namespace {

uint64_t Mix(uint64_t value) {
    value += 0x9E3779B97F4A7C15ull;
    value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9ull;
    value = (value ^ (value >> 27)) * 0x94D049BB133111EBull;
    return value ^ (value >> 31);
}

/// A direction drawn from the seed and the index alone, so that no state is kept between frames.
Vec3 Direction(uint32_t seed, int index) {
    const uint64_t bits = Mix((static_cast<uint64_t>(seed) << 32) | static_cast<uint32_t>(index));
    // Sixteen bits map to [-1, 1): 0 gives -1, 0x8000 gives 0.
    const auto unit = [&](int shift) { return static_cast<float>((bits >> shift) & 0xFFFF) / 0x8000 - 1; };
    const Vec3 direction = Normalized(Vec3(unit(0), unit(16), unit(32)));
    return direction == Vec3() ? kUp : direction;
}

}  // namespace

Vec3 Punch(Vec3 punch, float t, int vibrato, float elasticity) {
    t = Clamp01(t);
    // A vibrato of 3 gives four half-waves, crossing zero at t = 0.25, 0.5, 0.75 and 1. A negative
    // vibrato counts as 0.
    float wave = std::sin(kPi * static_cast<float>(std::max(vibrato, 0) + 1) * t);
    if (wave < 0) wave *= Clamp01(elasticity);
    return punch * wave * (1 - t);
}

Vec3 Shake(Vec3 strength, float t, int points, float randomness, bool fadeOut, uint32_t seed) {
    points = std::max(points, 2);
    const float place = Clamp01(t) * static_cast<float>(points);
    // At t = 1 `place` equals `points`, so the last segment is kept and blended fully to its end.
    const int index = std::min(static_cast<int>(place), points - 1);
    const Vec3 main = Direction(seed, 0);
    const float spread = std::clamp(randomness, 0.0f, 180.0f) / 90;
    const auto offset = [&](int i) {
        // The first and last points are at rest, which makes the shake start and end at zero.
        if (i <= 0 || i >= points) return Vec3();
        const Vec3 swing = Normalized((i % 2 == 1 ? main : -main) + Direction(seed, i) * spread);
        const float fade = fadeOut ? 1 - static_cast<float>(i) / static_cast<float>(points) : 1;
        return strength * swing * fade;
    };
    return glm::mix(offset(index), offset(index + 1), place - static_cast<float>(index));
}

}  // namespace Wobble
