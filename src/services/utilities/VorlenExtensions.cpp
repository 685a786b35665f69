/*
 * Carries the non-template helpers: edits of single vector and colour components, conversions
 * between the ground plane and angles, random draws, and operations on scene objects and widgets.
 * The maths keeps no state and returns new values, with `SetRef` also writing to its argument,
 * while the draws advance the shared generator. Angles go in and out in degrees and are radians
 * inside.
 */
#include "services/utilities/VorlenExtensions.h"

#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace Vorlen::VorlenExtensions {
namespace {

// The factors the game's angles were tuned with.
constexpr float kDegreesToRadians = 0.017453292f;
constexpr float kRadiansToDegrees = 57.29578f;

}  // namespace

Vec3 Set(Vec3 v, Vec3Parts parts) {
    return {parts.x.value_or(v.x), parts.y.value_or(v.y), parts.z.value_or(v.z)};
}

Vec3 SetRef(Vec3& v, Vec3Parts parts) {
    return v = Set(v, parts);
}

Vec2 Set(Vec2 v, Vec2Parts parts) {
    return {parts.x.value_or(v.x), parts.y.value_or(v.y)};
}

Color Set(Color c, ColorParts parts) {
    return {parts.r.value_or(c.r), parts.g.value_or(c.g), parts.b.value_or(c.b), parts.a.value_or(c.a)};
}

Vec2 ToVectorXZ(Vec3 v) {
    return {v.x, v.z};
}

Vec3 ToVectorXZ(Vec2 v) {
    return {v.x, 0, v.y};
}

Vec3 GetVectorFromAngle(float degrees) {
    const float radians = degrees * kDegreesToRadians;
    return {std::cos(radians), 0, std::sin(radians)};
}

// `atan2` gives -180 to 180 degrees, so a negative result is lifted by a full turn: (0, 0, -1)
// gives -90, returned as 270. The height takes part in the normalization but not in the angle.
float GetAngleFromVector(Vec3 v) {
    const Vec3 direction = Normalized(v);
    const float degrees = std::atan2(direction.z, direction.x) * kRadiansToDegrees;
    return degrees < 0 ? degrees + 360 : degrees;
}

Vec3 RandomPoint(const Bounds& bounds) {
    const float x = ::Random::Range(bounds.min.x, bounds.max.x);
    const float y = ::Random::Range(bounds.min.y, bounds.max.y);
    const float z = ::Random::Range(bounds.min.z, bounds.max.z);
    return {x, y, z};
}

int Random(Vec2Int range) {
    return ::Random::Range(range.x, range.y);
}

float Random(Vec2 range) {
    return ::Random::Range(range.x, range.y);
}

Vec3 Move(Vec3 position, Vec3 offset) {
    return position + offset;
}

// A quaternion and its negation are the same rotation, hence `abs`. For unit quaternions the range
// is measured on 1 minus the cosine of half the angle between them, not in degrees: 10 degrees
// apart comes to about 0.0038.
bool Approximately(Quat a, Quat b, float acceptableRange) {
    return 1 - std::abs(glm::dot(a, b)) < acceptableRange;
}

void Swap(SceneObject& transform, SceneObject& target, bool position, bool rotation) {
    if (position) {
        const Vec3 own = transform.Position();
        transform.SetPosition(target.Position());
        target.SetPosition(own);
    }
    if (rotation) {
        const Quat own = transform.Rotation();
        transform.SetRotation(target.Rotation());
        target.SetRotation(own);
    }
}

// Scale is not copied, and the recursion stops at the shorter child list, so surplus children keep
// their pose.
void CopyTransformRecursively(SceneObject& transform, const SceneObject& target) {
    transform.SetLocalPosition(target.LocalPosition());
    transform.SetLocalRotation(target.LocalRotation());
    for (int i = 0; i < transform.ChildCount() && i < target.ChildCount(); ++i) {
        CopyTransformRecursively(transform.Child(i), target.Child(i));
    }
}

void SetLayerRecursively(SceneObject& transform, int layer) {
    transform.SetLayer(layer);
    for (SceneObject* child : transform.Children()) SetLayerRecursively(*child, layer);
}

void SetSize(RectTransform& rect, Vec2 newSize) {
    // Both edges move apart around the pivot, so the pivot stays where it is.
    rect.sizeDelta += newSize - rect.Size();
}

// Tests just the first touch; with none, no raycast is made.
bool IsPointerOverUIObject() {
    const std::span<const Touch> touches = Input::Touches();
    if (touches.empty()) return false;
    return static_cast<bool>(UiSystem::Raycast(touches.front().position));
}

}  // namespace Vorlen::VorlenExtensions
