/*
 * Draws repeatable random numbers. Each draw advances one 64-bit state through Next, and the
 * ranges, circle and sphere are shaped from its output, so results depend on the seed and on the
 * order of calls. The functions in the namespace pass to one shared generator, which Seed
 * replaces.
 */
#include "engine/math/Random.h"

#include "engine/base/RunStatic.h"

// SplitMix64.
uint32_t RandomGenerator::Next() {
    uint64_t bits = state_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return static_cast<uint32_t>((bits ^ bits >> 31) >> 32);
}

int RandomGenerator::Range(int min, int max) {
    if (max <= min) return min;
    const auto count = static_cast<uint64_t>(int64_t{max} - min);
    // Scales 32 random bits by the count and keeps the upper half: a draw of 0x80000000 with six
    // choices gives 3.
    return static_cast<int>(min + static_cast<int64_t>(Next() * count >> 32));
}

float RandomGenerator::Range(float min, float max) {
    return min + (max - min) * Value();
}

float RandomGenerator::Value() {
    constexpr uint32_t kLargest = (1 << 24) - 1;
    return static_cast<float>(Next() & kLargest) / kLargest;
}

Vec2 RandomGenerator::InUnitCircle() {
    const float angle = Range(0.0f, 2 * kPi);
    // The square root spreads points evenly over the area instead of crowding the centre.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vec3 RandomGenerator::InUnitSphere() {
    while (true) {
        const Vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (SqrLength(point) <= 1) return point;
    }
}

namespace Random {
namespace {

RunStatic<RandomGenerator> generator;

}  // namespace

void Seed(uint64_t seed) {
    *generator = RandomGenerator(seed);
}

int Range(int min, int max) {
    return generator->Range(min, max);
}

float Range(float min, float max) {
    return generator->Range(min, max);
}

float Value() {
    return generator->Value();
}

Vec2 InUnitCircle() {
    return generator->InUnitCircle();
}

Vec3 InUnitSphere() {
    return generator->InUnitSphere();
}

}  // namespace Random
