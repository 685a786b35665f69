#pragma once

#include <cstdint>

#include "engine/math/Math.h"

/// A small generator that gives the same numbers on every machine.
class RandomGenerator {
public:
    explicit RandomGenerator(uint64_t seed = 1) : state_(seed) {}

    /// In [min, max); `min` when the range is empty.
    int Range(int min, int max);
    /// In [min, max].
    float Range(float min, float max);
    /// In [0, 1].
    float Value();
    Vec2 InUnitCircle();
    Vec3 InUnitSphere();

private:
    uint32_t Next();

    uint64_t state_;
};

/// The run's generator, for whatever changes the game. Mere looks keep a `RandomGenerator` of their own.
namespace Random {

void Seed(uint64_t seed);
/// In [min, max); `min` when the range is empty.
int Range(int min, int max);
/// In [min, max].
float Range(float min, float max);
float Value();
Vec2 InUnitCircle();
Vec3 InUnitSphere();

}  // namespace Random
