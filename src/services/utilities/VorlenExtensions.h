#pragma once

#include <iterator>
#include <optional>
#include <ranges>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/math/Random.h"

class SceneObject;

/// Random picks, shuffles, single components of vectors and colours, and the ground plane. Every draw comes from
/// the run's generator: an integer range leaves out its upper end, a float range takes both.
class RectTransform;

namespace Vorlen::VorlenExtensions {

/// Which components `Set` replaces: `Set(position, {.y = 0})`.
struct Vec3Parts {
    std::optional<float> x, y, z;
};
struct Vec2Parts {
    std::optional<float> x, y;
};
struct ColorParts {
    std::optional<float> r, g, b, a;
};

/// An element at a uniform index; the empty value (none, 0) when there is none.
template <std::ranges::random_access_range Items>
std::ranges::range_value_t<Items> GetRandom(const Items& items) {
    const int count = static_cast<int>(std::ranges::size(items));
    if (count == 0) return {};
    return items[::Random::Range(0, count)];
}

/// Takes out an element at a uniform index. Without `retainOrder` the last element fills its slot. Throws for an
/// empty list: callers refill it first.
template <class T>
T GetRandomAndRemove(std::vector<T>& list, bool retainOrder) {
    if (list.empty()) throw std::out_of_range("GetRandomAndRemove of an empty list");
    const auto index = static_cast<size_t>(::Random::Range(0, static_cast<int>(list.size())));
    T item = std::move(list[index]);
    if (retainOrder) {
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
    } else {
        list[index] = std::move(list.back());
        list.pop_back();
    }
    return item;
}

/// Each position in turn trades places with one drawn from the whole range. That favours some orders over
/// others; it is kept, since the game's draws depend on it.
template <std::ranges::random_access_range Items>
void Shuffle(Items&& items) {
    const int count = static_cast<int>(std::ranges::size(items));
    for (int i = 0; i < count; ++i) {
        using std::swap;
        swap(items[i], items[::Random::Range(0, count)]);
    }
}

/// Moves the elements from `index` up one place within the first `count` (or all) and writes `value` at `index`.
/// What is pushed past the end is dropped. Throws for an index or a count that the array does not have.
template <class T>
void Insert(std::span<T> a, int index, T value, std::optional<int> count = {}) {
    const int length = static_cast<int>(a.size());
    const int n = count.value_or(length);
    if (index < 0 || index >= length || n > length) throw std::out_of_range("Insert past the end of the array");
    for (int i = n - 1; i >= index; --i) {
        if (i + 1 < length) a[i + 1] = a[i];
    }
    a[index] = std::move(value);
}
template <class T>
void Insert(std::vector<T>& a, int index, T value, std::optional<int> count = {}) {
    Insert(std::span<T>(a), index, std::move(value), count);
}

Vec3 Set(Vec3 v, Vec3Parts parts);
/// Also writes the result into `v`.
Vec3 SetRef(Vec3& v, Vec3Parts parts);
Vec2 Set(Vec2 v, Vec2Parts parts);
Color Set(Color c, ColorParts parts);

/// (x, z).
Vec2 ToVectorXZ(Vec3 v);
/// (x, 0, y).
Vec3 ToVectorXZ(Vec2 v);
/// On the ground, counterclockwise from X seen from above.
Vec3 GetVectorFromAngle(float degrees);
/// The inverse of `GetVectorFromAngle`, in [0, 360); 0 for a vector too short to have a direction.
float GetAngleFromVector(Vec3 v);

/// Each axis drawn between the box's minimum and maximum.
Vec3 RandomPoint(const Bounds& bounds);
/// In [x, y).
int Random(Vec2Int range);
/// In [x, y].
float Random(Vec2 range);

Vec3 Move(Vec3 position, Vec3 offset);
/// Whether the two are within `acceptableRange` of the same rotation, either sign of either.
bool Approximately(Quat a, Quat b, float acceptableRange);

template <class T>
bool IsNullOrDestroyed(const Ref<T>& object) {
    return !object;
}
template <class T>
bool IsNullOrDestroyed(const T* object) {
    return object == nullptr;
}

/// Exchanges the two objects' world positions, rotations or both.
void Swap(SceneObject& transform, SceneObject& target, bool position, bool rotation);
/// Takes the target's local position and rotation, and so on down the children at the same index.
void CopyTransformRecursively(SceneObject& transform, const SceneObject& target);
void SetLayerRecursively(SceneObject& transform, int layer);

/// Grows or shrinks the rectangle to the new size around its pivot.
void SetSize(RectTransform& rect, Vec2 newSize);
/// Whether the mouse, or else the first finger, is over a widget that can be touched.
bool IsPointerOverUIObject();

}  // namespace Vorlen::VorlenExtensions
