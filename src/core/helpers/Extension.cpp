/*
 * Runs waits that advance once a frame and makes random picks that honour exclusions.
 * `RandomPointInBounds` draws points and lets `CanSpawn` judge each, but its result does not tell
 * whether the point was accepted or was just the last one tried.
 */
#include "core/helpers/Extension.h"

#include <algorithm>
#include <stdexcept>

#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/Time.h"

Sequence Extension::RunEffect(Ref<ParticleSystem> fx) {
    if (!fx) co_return;
    fx->Play();
    while (fx && fx->IsAlive()) co_await NextFrame();
    // Tested again because the effect may have been destroyed during the wait.
    if (fx) fx->Object().SetActive(false);
}

bool Extension::CanSpawn(Vec3 checkPosition, const std::vector<Ref<Collider>>& existTransforms, float minRange) {
    for (const Ref<Collider>& collider : existTransforms) {
        if (!collider) continue;
        // A point inside the box is its own nearest point, at distance 0, so any positive
        // `minRange` rejects it.
        const Vec3 nearest = collider->WorldBounds().ClosestPoint(checkPosition);
        if (glm::distance(nearest, checkPosition) < minRange) return false;
    }
    return true;
}

Vec3 Extension::RandomPointInBounds(const std::vector<Ref<Collider>>& existTransforms, float minRange,
                                    const std::vector<Ref<Collider>>& colliderToSpawns, int tries) {
    Vec3 point{0};
    if (colliderToSpawns.empty()) return point;
    for (int attempt = 0; attempt < tries; ++attempt) {
        const Ref<Collider>& area = colliderToSpawns[Random::Range(0, static_cast<int>(colliderToSpawns.size()))];
        // An unset area still uses up a try.
        if (!area) continue;
        const Bounds bounds = area->WorldBounds();
        point = {Random::Range(bounds.min.x, bounds.max.x), bounds.Center().y,
                 Random::Range(bounds.min.z, bounds.max.z)};
        if (CanSpawn(point, existTransforms, minRange)) return point;
    }
    return point;
}

Sequence Extension::CountDown(float time, std::function<void()> endAction) {
    float remaining = time;
    while (remaining > 0) {
        co_await NextFrame();
        // With 0.05 s to count and frames of 0.02 s, 0.03 and 0.01 remain, then the third frame
        // goes below zero and ends the wait.
        remaining -= Time::Delta();
    }
    if (endAction) endAction();
}

int Extension::RandomExceptList(int min, int max, const std::vector<int>& excepts) {
    std::vector<int> left;
    for (int value = min; value <= max; ++value) left.push_back(value);
    for (const int except : excepts) {
        const auto found = std::ranges::find(left, except);
        // From 1 to 5 with exceptions 2, 2 and 9, the first 2 is removed, the others find nothing,
        // and 1, 3, 4 and 5 are left.
        if (found != left.end()) left.erase(found);
    }
    if (left.empty()) throw std::out_of_range("RandomExceptList has no number left to pick");
    return left[Random::Range(0, static_cast<int>(left.size()))];
}
