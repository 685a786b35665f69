/*
 * Turns each request for a tween into a filled-in record and returns a handle made from the
 * record's id. For a scene object the public function picks the channel and axes, a helper stores
 * what its kind needs, and New creates the record; custom tweens, delays and sequences have no
 * such object and go to TweenCore::Create directly. Nothing is read from or written to the target
 * here: that begins when Step first plays the tween past its delay. The functions at the end pass
 * on to TweenCore, which holds the pool that all tweens share.
 */
#include "engine/tween/Tweens.h"

#include "engine/tween/TweenRecord.h"

namespace Tweens {
namespace {

// One bit an axis, in the same order as TweenValue::kAxes: x is 1, y is 2, z is 4, and all three
// make 7.
constexpr uint8_t kX = 0b001;
constexpr uint8_t kY = 0b010;
constexpr uint8_t kZ = 0b100;
constexpr uint8_t kXyz = 0b111;

/// A new tween of one of the object's own values.
TweenRecord& New(TweenKind kind, SceneObject& object, TweenChannel channel, float seconds, TweenId& id) {
    // Create puts a reused record back to its defaults, so the helpers set only what differs. It
    // also makes the object both target and owner, which is how Kill finds the tween by the
    // object.
    id = TweenCore::Create(kind, object);
    // The record was made just now, so Find cannot give null, and the reference stays good because
    // the pool's chunks never move.
    TweenRecord& r = *TweenCore::Find(id);
    r.object = object;
    r.channel = channel;
    r.axes = kXyz;
    // A negative time counts as zero, and a tween of no length goes to its end on the first step
    // that plays it.
    r.duration = std::max(seconds, 0.0f);
    return r;
}

Tween Value(SceneObject& object, TweenChannel channel, Vec3 to, uint8_t axes, float seconds) {
    TweenId id;
    TweenRecord& r = New(TweenKind::Value, object, channel, seconds, id);
    // Only the value asked for is kept. The start is read when the tween starts, so whatever moves
    // the object before then is taken into account.
    r.given = Vec4(to, 0);
    r.axes = axes;
    return Tween(id);
}

/// The value on one axis, the others left at zero: they are not written.
Vec3 OnAxis(uint8_t axis, float value) {
    // The axis must be a single bit, as each test is for equality: kY with 3 gives (0, 3, 0),
    // while kXyz would match none and give all zeros.
    return {axis == kX ? value : 0, axis == kY ? value : 0, axis == kZ ? value : 0};
}

Tween JumpOn(SceneObject& object, TweenChannel channel, Vec3 to, float height, int jumps, float seconds) {
    TweenId id;
    TweenRecord& r = New(TweenKind::Jump, object, channel, seconds, id);
    r.given = Vec4(to, 0);
    r.jumpHeight = height;
    // At least one hop: 0 or -2 becomes 1.
    r.jumps = std::max(jumps, 1);
    return Tween(id);
}

Tween PathOn(SceneObject& object, TweenChannel channel, std::span<const Vec3> points, float seconds, int subdivisions) {
    TweenId id;
    TweenRecord& r = New(TweenKind::Path, object, channel, seconds, id);
    // The first point is where the object stands when the tween starts.
    r.points.push_back({});
    // The points are copied, so the caller's span need only last for this call. Three points make
    // four here, counting the placeholder in front.
    r.points.insert(r.points.end(), points.begin(), points.end());
    r.subdivisions = subdivisions;
    return Tween(id);
}

Tween EulerOn(SceneObject& object, TweenChannel channel, Vec3 degrees, float seconds, RotateMode mode) {
    TweenId id;
    TweenRecord& r = New(TweenKind::Euler, object, channel, seconds, id);
    r.given = Vec4(degrees, 0);
    r.rotateMode = mode;
    return Tween(id);
}

Tween QuaternionOn(SceneObject& object, TweenChannel channel, Quat to, float seconds) {
    TweenId id;
    TweenRecord& r = New(TweenKind::Quaternion, object, channel, seconds, id);
    r.given = TweenValue::ToVec4(to);
    return Tween(id);
}

Tween PunchOn(SceneObject& object, TweenChannel channel, Vec3 punch, float seconds, int vibrato, float elasticity) {
    TweenId id;
    TweenRecord& r = New(TweenKind::Punch, object, channel, seconds, id);
    // For a punch the given value is how far to swing, not where to end, since the object comes
    // back to where it began.
    r.given = Vec4(punch, 0);
    r.vibrato = vibrato;
    r.elasticity = elasticity;
    return Tween(id);
}

Tween ShakeOn(SceneObject& object, TweenChannel channel, float seconds, Vec3 strength, int vibrato, float randomness,
              bool fadeOut) {
    TweenId id;
    TweenRecord& r = New(TweenKind::Shake, object, channel, seconds, id);
    r.given = Vec4(strength, 0);
    r.vibrato = vibrato;
    r.randomness = randomness;
    r.fadeOut = fadeOut;
    return Tween(id);
}

}  // namespace

Tween Move(SceneObject& object, Vec3 to, float seconds) {
    return Value(object, TweenChannel::Position, to, kXyz, seconds);
}
// The mask names x alone and the other axes keep what the target has, so a MoveX and a MoveY can
// run on one object together.
Tween MoveX(SceneObject& object, float to, float seconds) {
    return Value(object, TweenChannel::Position, OnAxis(kX, to), kX, seconds);
}
Tween MoveY(SceneObject& object, float to, float seconds) {
    return Value(object, TweenChannel::Position, OnAxis(kY, to), kY, seconds);
}
Tween MoveZ(SceneObject& object, float to, float seconds) {
    return Value(object, TweenChannel::Position, OnAxis(kZ, to), kZ, seconds);
}
Tween LocalMove(SceneObject& object, Vec3 to, float seconds) {
    return Value(object, TweenChannel::LocalPosition, to, kXyz, seconds);
}
Tween LocalMoveX(SceneObject& object, float to, float seconds) {
    return Value(object, TweenChannel::LocalPosition, OnAxis(kX, to), kX, seconds);
}
Tween LocalMoveY(SceneObject& object, float to, float seconds) {
    return Value(object, TweenChannel::LocalPosition, OnAxis(kY, to), kY, seconds);
}
Tween Jump(SceneObject& object, Vec3 to, float height, int jumps, float seconds) {
    return JumpOn(object, TweenChannel::Position, to, height, jumps, seconds);
}
Tween LocalJump(SceneObject& object, Vec3 to, float height, int jumps, float seconds) {
    return JumpOn(object, TweenChannel::LocalPosition, to, height, jumps, seconds);
}

Tween Path(SceneObject& object, std::span<const Vec3> points, float seconds, int subdivisions) {
    return PathOn(object, TweenChannel::Position, points, seconds, subdivisions);
}
Tween LocalPath(SceneObject& object, std::span<const Vec3> points, float seconds, int subdivisions) {
    return PathOn(object, TweenChannel::LocalPosition, points, seconds, subdivisions);
}

Tween Rotate(SceneObject& object, Vec3 degrees, float seconds, RotateMode mode) {
    return EulerOn(object, TweenChannel::Rotation, degrees, seconds, mode);
}
Tween LocalRotate(SceneObject& object, Vec3 degrees, float seconds, RotateMode mode) {
    return EulerOn(object, TweenChannel::LocalRotation, degrees, seconds, mode);
}
Tween RotateQuaternion(SceneObject& object, Quat to, float seconds) {
    return QuaternionOn(object, TweenChannel::Rotation, to, seconds);
}
Tween LocalRotateQuaternion(SceneObject& object, Quat to, float seconds) {
    return QuaternionOn(object, TweenChannel::LocalRotation, to, seconds);
}

Tween LookAt(SceneObject& object, Vec3 point, float seconds, Vec3 up) {
    TweenId id;
    TweenRecord& r = New(TweenKind::LookAt, object, TweenChannel::Rotation, seconds, id);
    // Holds the point itself, not a rotation: which way to turn depends on where the object stands
    // when the tween starts.
    r.given = Vec4(point, 0);
    r.up = up;
    return Tween(id);
}

Tween Scale(SceneObject& object, Vec3 to, float seconds) {
    return Value(object, TweenChannel::LocalScale, to, kXyz, seconds);
}
Tween Scale(SceneObject& object, float to, float seconds) {
    return Scale(object, Vec3(to), seconds);
}
Tween ScaleX(SceneObject& object, float to, float seconds) {
    return Value(object, TweenChannel::LocalScale, OnAxis(kX, to), kX, seconds);
}
Tween ScaleY(SceneObject& object, float to, float seconds) {
    return Value(object, TweenChannel::LocalScale, OnAxis(kY, to), kY, seconds);
}
Tween ScaleZ(SceneObject& object, float to, float seconds) {
    return Value(object, TweenChannel::LocalScale, OnAxis(kZ, to), kZ, seconds);
}

// Punches and shakes write the local channels, so the swing is relative to the parent, unlike
// Move, which writes the world position.
Tween PunchPosition(SceneObject& object, Vec3 punch, float seconds, int vibrato, float elasticity) {
    return PunchOn(object, TweenChannel::LocalPosition, punch, seconds, vibrato, elasticity);
}
Tween PunchScale(SceneObject& object, Vec3 punch, float seconds, int vibrato, float elasticity) {
    return PunchOn(object, TweenChannel::LocalScale, punch, seconds, vibrato, elasticity);
}
Tween PunchRotation(SceneObject& object, Vec3 punch, float seconds, int vibrato, float elasticity) {
    return PunchOn(object, TweenChannel::LocalRotation, punch, seconds, vibrato, elasticity);
}

Tween ShakePosition(SceneObject& object, float seconds, Vec3 strength, int vibrato, float randomness, bool fadeOut) {
    return ShakeOn(object, TweenChannel::LocalPosition, seconds, strength, vibrato, randomness, fadeOut);
}
Tween ShakeRotation(SceneObject& object, float seconds, Vec3 strength, int vibrato, float randomness, bool fadeOut) {
    return ShakeOn(object, TweenChannel::LocalRotation, seconds, strength, vibrato, randomness, fadeOut);
}
Tween ShakeScale(SceneObject& object, float seconds, Vec3 strength, int vibrato, float randomness, bool fadeOut) {
    return ShakeOn(object, TweenChannel::LocalScale, seconds, strength, vibrato, randomness, fadeOut);
}

// The target serves for lifetime and lookup only; the value goes through get and set as a Vec4. An
// int 7 made by To travels as (7, 0, 0, 0) with axes 0b1. If set throws, the fault is reported and
// the tween killed, and both functions are let go once it is killed.
Tween Custom(Owner target, std::function<Vec4()> get, std::function<void(Vec4)> set, Vec4 to, uint8_t axes,
             float seconds) {
    const TweenId id = TweenCore::Create(TweenKind::Value, target);
    TweenRecord& r = *TweenCore::Find(id);
    r.channel = TweenChannel::Custom;
    r.get = std::move(get);
    r.set = std::move(set);
    r.given = to;
    r.axes = axes;
    r.duration = std::max(seconds, 0.0f);
    return Tween(id);
}

Tween CustomPath(Owner target, std::function<Vec4()> get, std::function<void(Vec4)> set, std::span<const Vec3> points,
                 float seconds, int subdivisions) {
    const TweenId id = TweenCore::Create(TweenKind::Path, target);
    TweenRecord& r = *TweenCore::Find(id);
    r.channel = TweenChannel::Custom;
    r.get = std::move(get);
    r.set = std::move(set);
    // A placeholder for the start, as in PathOn. The axes are left at the record's default of all
    // four.
    r.points.push_back({});
    r.points.insert(r.points.end(), points.begin(), points.end());
    r.subdivisions = subdivisions;
    r.duration = std::max(seconds, 0.0f);
    return Tween(id);
}

// With no channel to write, it runs for its callbacks alone. At zero seconds it still waits for a
// step before it completes, which is what TweenSequence::InsertCallback builds on.
Tween Delay(Owner owner, float seconds) {
    const TweenId id = TweenCore::Create(TweenKind::Delay, owner);
    TweenCore::Find(id)->duration = std::max(seconds, 0.0f);
    return Tween(id);
}

// Starts with no length and grows as parts go in. Add them before the next step: an empty sequence
// completes there and, unless auto-kill is off, is killed.
TweenSequence NewSequence(Owner owner) {
    return TweenSequence(TweenCore::Create(TweenKind::Sequence, owner));
}

// Counts top-level tweens only, matched by target and not by owner. The list is walked to its live
// end, so a tween that a callback makes for the same target meanwhile is killed too.
int Kill(Owner target, bool complete) {
    return TweenCore::KillTarget(target, complete);
}

// Tweens already complete are neither called back again nor counted. One that loops for ever ends
// at the end of the loop it is in.
int Complete(Owner target) {
    return TweenCore::CompleteTarget(target);
}

// A paused or still delayed tween counts; one that is complete but kept does not, nor does one
// inside a sequence.
bool IsTweening(Owner target) {
    return TweenCore::IsTweening(target);
}

// Unlike IsTweening, this includes tweens that are complete but were kept from being killed.
int ActiveCount() {
    return TweenCore::ActiveCount();
}

// Call it once a frame: each call moves the tweens on by the whole frame time, so a second would
// play them at double speed. Tweens made by callbacks during a step wait for the next one.
void Step() {
    TweenCore::StepAll();
}

}  // namespace Tweens
