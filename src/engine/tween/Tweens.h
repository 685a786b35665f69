#pragma once

#include <span>
#include <utility>

#include "engine/math/Math.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSequence.h"

/// How a rotation tween turns. `Fast` takes the shortest way to the angles; `FastBeyond360` turns through every
/// degree between them, whole turns included; the `AxisAdd` modes turn further by the angles, about the object's
/// own axes or the world's.
enum class RotateMode { Fast, FastBeyond360, LocalAxisAdd, WorldAxisAdd };

/// Makes tweens and runs them in the frame loop. A tween starts on the next tween step of the frame loop, or after
/// its delay, and reads its start value then. It runs on while its target is inactive and ends when its target or
/// owner is destroyed. Seconds are game time unless the tween is unscaled; the default ease is out-quad.
namespace Tweens {

// Positions: world, local, or one axis of either.
Tween Move(SceneObject& object, Vec3 to, float seconds);
Tween MoveX(SceneObject& object, float to, float seconds);
Tween MoveY(SceneObject& object, float to, float seconds);
Tween MoveZ(SceneObject& object, float to, float seconds);
Tween LocalMove(SceneObject& object, Vec3 to, float seconds);
Tween LocalMoveX(SceneObject& object, float to, float seconds);
Tween LocalMoveY(SceneObject& object, float to, float seconds);
/// Hops `jumps` times, each `height` above the straight way, landing on `to`.
Tween Jump(SceneObject& object, Vec3 to, float height, int jumps, float seconds);
Tween LocalJump(SceneObject& object, Vec3 to, float height, int jumps, float seconds);
/// Follows a smooth path through the points, starting from where it stands. `subdivisions` steps a stretch measure
/// the path so that it moves at an even speed.
Tween Path(SceneObject& object, std::span<const Vec3> points, float seconds, int subdivisions = 10);
Tween LocalPath(SceneObject& object, std::span<const Vec3> points, float seconds, int subdivisions = 10);

// Rotations, in degrees.
Tween Rotate(SceneObject& object, Vec3 degrees, float seconds, RotateMode mode = RotateMode::Fast);
Tween LocalRotate(SceneObject& object, Vec3 degrees, float seconds, RotateMode mode = RotateMode::Fast);
Tween RotateQuaternion(SceneObject& object, Quat to, float seconds);
Tween LocalRotateQuaternion(SceneObject& object, Quat to, float seconds);
/// Turns to face the point, read as it stands when the tween starts.
Tween LookAt(SceneObject& object, Vec3 point, float seconds, Vec3 up = kUp);

// The local scale.
Tween Scale(SceneObject& object, Vec3 to, float seconds);
Tween Scale(SceneObject& object, float to, float seconds);
Tween ScaleX(SceneObject& object, float to, float seconds);
Tween ScaleY(SceneObject& object, float to, float seconds);
Tween ScaleZ(SceneObject& object, float to, float seconds);

// Swings that come back to where they began: `vibrato` is how many times, `elasticity` in [0, 1] how far past
// the start the swings back go. A punch of the rotation is in degrees.
Tween PunchPosition(SceneObject& object, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchScale(SceneObject& object, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchRotation(SceneObject& object, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);

// Random jolts within `strength` on each axis, `vibrato` a second, each turning up to `randomness` degrees from
// straight back; with `fadeOut` they die away. A shake of the rotation is in degrees.
Tween ShakePosition(SceneObject& object, float seconds, Vec3 strength, int vibrato = 10, float randomness = 90,
                    bool fadeOut = true);
Tween ShakeRotation(SceneObject& object, float seconds, Vec3 strength, int vibrato = 10, float randomness = 90,
                    bool fadeOut = true);
Tween ShakeScale(SceneObject& object, float seconds, Vec3 strength, int vibrato = 10, float randomness = 90,
                 bool fadeOut = true);

/// A tween of anything that can be read and written: a float, an int, a Vec2, Vec3, Vec4 or Color. `target` is
/// what the value belongs to, and what `Kill` finds it by.
///
///     Tweens::To(label, [&label] { return label.Alpha(); }, [&label](float a) { label.SetAlpha(a); }, 0.0f, 1);
template <class T, class Get, class Set>
Tween To(Owner target, Get get, Set set, T to, float seconds);

/// A tween of a value along a smooth path, for what is not a scene object (a widget's anchored position).
template <class Get, class Set>
Tween PathOf(Owner target, Get get, Set set, std::span<const Vec3> points, float seconds, int subdivisions = 10);

/// A tween of nothing, for a delayed call that can also call back on every frame of the wait.
Tween Delay(Owner owner, float seconds);

TweenSequence NewSequence(Owner owner);

/// Kills every tween made for the target, first completing them when asked. Returns how many there were. Tweens put
/// in a sequence belong to the sequence, and go with it.
int Kill(Owner target, bool complete = false);
/// Completes every tween made for the target.
int Complete(Owner target);
bool IsTweening(Owner target);
/// Tweens that have not been killed, sequences counting as one.
int ActiveCount();

/// For the frame loop.
void Step();

// What the templates above are made of.
Tween Custom(Owner target, std::function<Vec4()> get, std::function<void(Vec4)> set, Vec4 to, uint8_t axes,
             float seconds);
Tween CustomPath(Owner target, std::function<Vec4()> get, std::function<void(Vec4)> set, std::span<const Vec3> points,
                 float seconds, int subdivisions);

template <class T, class Get, class Set>
Tween To(Owner target, Get get, Set set, T to, float seconds) {
    static_assert(std::is_convertible_v<std::invoke_result_t<Get>, T>, "the getter must give the tweened value");
    return Custom(
        target, [get = std::move(get)] { return TweenValue::ToVec4(static_cast<T>(get())); },
        [set = std::move(set)](Vec4 value) { set(TweenValue::FromVec4<T>(value)); }, TweenValue::ToVec4(to),
        TweenValue::kAxes<T>, seconds);
}

template <class Get, class Set>
Tween PathOf(Owner target, Get get, Set set, std::span<const Vec3> points, float seconds, int subdivisions) {
    using T = std::remove_cvref_t<std::invoke_result_t<Get>>;
    return CustomPath(
        target, [get = std::move(get)] { return TweenValue::ToVec4(get()); },
        [set = std::move(set)](Vec4 value) { set(TweenValue::FromVec4<T>(value)); }, points, seconds, subdivisions);
}

}  // namespace Tweens
