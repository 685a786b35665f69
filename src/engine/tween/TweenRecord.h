#pragma once

// The inside of the tween library: its records and how they are played. Only the library includes this.

#include <functional>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/math/Curve.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/CatmullRom.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"

enum class TweenKind : uint8_t { Delay, Value, Euler, Quaternion, LookAt, Jump, Punch, Shake, Path, Sequence };

/// What a tween reads and writes.
enum class TweenChannel : uint8_t { None, Custom, Position, LocalPosition, LocalScale, Rotation, LocalRotation };

struct TweenChild {
    TweenId id;
    double start = 0;
};

/// One tween. Records are pooled and reused; a record's generation changes each time it is given up.
struct TweenRecord {
    uint32_t generation = 1;
    bool inUse = false;

    TweenKind kind = TweenKind::Delay;
    TweenChannel channel = TweenChannel::None;
    RotateMode rotateMode = RotateMode::Fast;
    /// The axes written, one bit each; the others keep what the target has.
    uint8_t axes = 0b1111;

    Owner target;
    Owner owner;
    Ref<SceneObject> object;
    std::function<Vec4()> get;
    std::function<void(Vec4)> set;

    /// The value asked for, before it is read as relative or turned into a start and an end.
    Vec4 given;
    Vec4 from;
    Vec4 to;
    Quat fromRotation;
    Quat toRotation;
    Vec3 up = kUp;

    float jumpHeight = 0;
    int jumps = 1;
    int vibrato = 10;
    float elasticity = 1;
    float randomness = 90;
    bool fadeOut = true;
    uint32_t seed = 0;
    float lookAhead = -1;
    int subdivisions = 10;
    std::vector<Vec3> points;
    CatmullRom path;

    EaseShape ease;
    Curve curve;
    bool curveEase = false;

    float delay = 0;
    /// Seconds a loop; a speed until a speed-based tween starts.
    float duration = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    /// Seconds since the start, delay included.
    double elapsed = 0;
    int loopsDone = 0;

    bool relative = false;
    bool fromGiven = false;
    bool speedBased = false;
    bool unscaled = false;
    bool autoKill = true;
    bool playing = true;
    bool started = false;
    bool complete = false;
    bool completing = false;
    bool killing = false;
    bool nested = false;
    /// Changes whenever the tween is sent back or given new values, so that a step in progress stops there.
    uint32_t epoch = 0;

    Callback<> onStart;
    Callback<> onUpdate;
    Callback<> onLoop;
    Callback<> onComplete;
    Callback<> onKill;

    std::vector<TweenChild> children;
    double lastChildStart = 0;
    /// Where the children were last put, in seconds of one loop.
    double childTime = 0;

    bool IsInfinite() const { return loops < 0; }
    /// One loop's length for a child of a sequence: its delay and all its loops.
    double Length() const { return delay + static_cast<double>(duration) * std::max(loops, 1); }
};

namespace TweenCore {

/// A fresh record for a tween of this kind, on the running list unless it is put in a sequence.
TweenId Create(TweenKind kind, Owner target);
/// The living record, or null.
TweenRecord* Find(TweenId id);

/// Whether its target and owner are still there.
bool Wanted(const TweenRecord& record);
/// Reads where the tween starts from and, for a speed-based one, how long it takes.
void ReadStart(TweenRecord& record);
/// Puts the tween at `t` of loop `loop`, with no callbacks.
void Apply(TweenId id, TweenRecord& record, int loop, float t);
/// Puts a sequence's parts where they are at `time` seconds into its loop.
void PlaceChildren(TweenId sequence, double time);

/// Moves a tween to `elapsed` seconds since its start, delay included, calling back on the way.
void GoTo(TweenId id, double elapsed);
void Finish(TweenId id);
void Kill(TweenId id, bool complete);
void Restart(TweenId id, bool includeDelay);
/// Makes the given value the start and the target's present value the end, and goes to the start at once.
void ApplyFrom(TweenRecord& record);
/// Starts from this value, at once.
void ApplyFromValue(TweenRecord& record, Vec4 value);

/// Takes a tween off the running list and into a sequence.
void Nest(TweenId id);
void StepAll();
int KillTarget(Owner target, bool complete);
int CompleteTarget(Owner target);
bool IsTweening(Owner target);
int ActiveCount();

}  // namespace TweenCore
