/*
 * Moves a tween's target, working from the record alone. `ReadStart` settles the two ends of the
 * way and the final duration, then `Apply` eases a share of time and writes the point between
 * those ends. Before the start, `ApplyFrom` and `ApplyFromValue` can fix the starting end and put
 * the target there. Reads and writes go through the record's channel and use `object` unchecked,
 * so `Wanted` has to hold first.
 */
#include "engine/tween/TweenRecord.h"

#include <cmath>

#include "engine/tween/Wobble.h"

// How each kind of tween reads its start and puts its value on the target.

namespace TweenCore {
namespace {

constexpr uint8_t kAllAxes = 0b111;

// True for the channels that go through `object`; a Custom channel uses its own `get` and `set`
// instead.
bool OnObject(const TweenRecord& r) {
    return r.channel != TweenChannel::None && r.channel != TweenChannel::Custom;
}

}  // namespace

// A missing `object` rules a tween out only when its channel needs one, so waits and custom values
// can run without it.
bool Wanted(const TweenRecord& r) {
    return r.target.IsAlive() && r.owner.IsAlive() && (!OnObject(r) || r.object);
}

namespace {

// Rotation channels end in the default and give zeros; they are read with `ReadRotation`.
Vec4 Read(const TweenRecord& r) {
    switch (r.channel) {
        case TweenChannel::Position: return TweenValue::ToVec4(r.object->Position());
        case TweenChannel::LocalPosition: return TweenValue::ToVec4(r.object->LocalPosition());
        case TweenChannel::LocalScale: return TweenValue::ToVec4(r.object->LocalScale());
        case TweenChannel::Custom: return r.get();
        default: return {};
    }
}

void Write(const TweenRecord& r, Vec4 value) {
    // Axes outside the mask get the value the target has at this moment, not the one it started
    // with. Two tweens on x and y of one object can thus run side by side. A Custom setter gets
    // the whole value.
    if (OnObject(r) && (r.axes & kAllAxes) != kAllAxes) {
        const Vec4 now = Read(r);
        for (int axis = 0; axis < 3; ++axis) {
            if (!(r.axes >> axis & 1)) value[axis] = now[axis];
        }
    }
    switch (r.channel) {
        case TweenChannel::Position: r.object->SetPosition(value); break;
        case TweenChannel::LocalPosition: r.object->SetLocalPosition(value); break;
        case TweenChannel::LocalScale: r.object->SetLocalScale(Vec3(value)); break;
        case TweenChannel::Custom: r.set(value); break;
        default: break;
    }
}

Quat ReadRotation(const TweenRecord& r) {
    return r.channel == TweenChannel::Rotation ? r.object->Rotation() : r.object->LocalRotation();
}

void WriteRotation(const TweenRecord& r, Quat rotation) {
    // Position is here for path followers: their direction comes from world points, so the turn
    // must be in world space too. A follower on LocalPosition turns locally.
    if (r.channel == TweenChannel::Rotation || r.channel == TweenChannel::Position) {
        r.object->SetRotation(rotation);
    } else {
        r.object->SetLocalRotation(rotation);
    }
}

float Eased(const TweenRecord& r, float t) {
    return r.curveEase ? r.curve.Evaluate(t) : Eases::Evaluate(r.ease, t);
}

/// The length of the way on the axes that are written.
float Distance(const TweenRecord& r) {
    // Going from (0, 0, 0) to (3, 4, 0) with only x written is a way of 3, not 5, so the speed
    // holds for the movement that is seen.
    Vec4 change = r.to - r.from;
    for (int axis = 0; axis < 4; ++axis) {
        if (!(r.axes >> axis & 1)) change[axis] = 0;
    }
    return glm::length(change);
}

}  // namespace

/// Puts the tween at `t` of loop `loop`, with no callbacks.
void Apply(TweenId id, TweenRecord& r, int loop, float t) {
    // Time is flipped before easing, so the way back retraces the way out: loop 1 at 0.25 stands
    // where loop 0 stood at 0.75.
    if (r.loopType == LoopType::Yoyo && loop % 2 == 1) t = 1 - t;
    const float e = Eased(r, t);
    // Each finished loop adds one whole way. From 0 to 10, loop 2 at half way gives 2.5 ways, or
    // 25. Kinds that use `e` below start over with each loop instead.
    const float on = r.loopType == LoopType::Incremental ? e + static_cast<float>(loop) : e;
    switch (r.kind) {
        case TweenKind::Delay: break;
        case TweenKind::Value: Write(r, r.from + (r.to - r.from) * on); break;
        case TweenKind::Euler:
            switch (r.rotateMode) {
                // Fast takes the short way between two orientations. FastBeyond360 blends the
                // angles themselves, so a change of 720 degrees really makes two turns.
                case RotateMode::Fast: WriteRotation(r, glm::slerp(r.fromRotation, r.toRotation, e)); break;
                case RotateMode::FastBeyond360: WriteRotation(r, FromEuler(Vec3(r.from + (r.to - r.from) * on))); break;
                // The order of the product decides the axes: the added turn on the right goes
                // about the object's own axes, on the left about the fixed ones.
                case RotateMode::LocalAxisAdd: WriteRotation(r, r.fromRotation * FromEuler(Vec3(r.given) * on)); break;
                case RotateMode::WorldAxisAdd: WriteRotation(r, FromEuler(Vec3(r.given) * on) * r.fromRotation); break;
            }
            break;
        case TweenKind::Quaternion:
        case TweenKind::LookAt: WriteRotation(r, glm::slerp(r.fromRotation, r.toRotation, e)); break;
        case TweenKind::Jump: {
            Vec4 along = r.from + (r.to - r.from) * on;
            // Clamped, so that an ease that overshoots adds no extra hop. With 2 jumps, `e` = 0.25
            // gives `hop` = 0.5 and the full height, since 4 * 0.5 * 0.5 is 1. At `e` = 1 `hop` is
            // 0 and the target lands exactly.
            const float hops = Clamp01(e) * static_cast<float>(r.jumps);
            const float hop = hops - std::floor(hops);
            along.y += r.jumpHeight * 4 * hop * (1 - hop);
            Write(r, along);
            break;
        }
        case TweenKind::Punch:
        case TweenKind::Shake: {
            // A shake takes `vibrato` per second, so 10 over 0.5 seconds passes 5; a punch passes
            // it as it stands.
            const Vec3 offset =
                r.kind == TweenKind::Punch
                    ? Wobble::Punch(Vec3(r.given), e, r.vibrato, r.elasticity)
                    : Wobble::Shake(Vec3(r.given), e,
                                    static_cast<int>(std::lround(static_cast<float>(r.vibrato) * r.duration)),
                                    r.randomness, r.fadeOut, r.seed);
            if (r.channel == TweenChannel::LocalRotation) {
                // No offset at all is the start exactly, not the start turned by a rounded nothing.
                WriteRotation(r, offset == Vec3() ? r.fromRotation : r.fromRotation * FromEuler(offset));
            } else {
                Write(r, r.from + Vec4(offset, 0));
            }
            break;
        }
        case TweenKind::Path: {
            const Vec3 point = r.path.At(e);
            Write(r, Vec4(point, 0));
            if (r.lookAhead < 0 || !OnObject(r)) break;
            Vec3 direction = r.path.At(e + r.lookAhead) - point;
            // Past the end there is nothing ahead: keep facing the way it came.
            if (e + r.lookAhead > 1) direction = point - r.path.At(e - r.lookAhead);
            // Two points that coincide give no direction to face, so the last rotation stays.
            if (SqrLength(direction) > 1e-12f) WriteRotation(r, LookAlong(direction, r.up));
            break;
        }
        // The ease bends the sequence's own time: the children are placed at the eased share of
        // its seconds.
        case TweenKind::Sequence: PlaceChildren(id, static_cast<double>(e) * r.duration); break;
    }
}

void ReadStart(TweenRecord& r) {
    switch (r.kind) {
        case TweenKind::Value:
        case TweenKind::Jump:
            if (!r.fromGiven) r.from = Read(r);
            // From 2 with 3 given, a relative tween ends at 5, any other at 3. The offset counts
            // from a given start as well.
            r.to = r.relative ? r.from + r.given : r.given;
            break;
        case TweenKind::Euler: {
            const Quat now = ReadRotation(r);
            if (r.rotateMode == RotateMode::Fast) {
                r.fromRotation = r.fromGiven ? FromEuler(Vec3(r.from)) : now;
                const Vec3 to = r.relative ? ToEuler(r.fromRotation) + Vec3(r.given) : Vec3(r.given);
                r.toRotation = FromEuler(to);
                r.from = Vec4(ToEuler(r.fromRotation), 0);
                r.to = Vec4(to, 0);
            } else if (r.rotateMode == RotateMode::FastBeyond360) {
                if (!r.fromGiven) r.from = Vec4(ToEuler(now), 0);
                r.to = r.relative ? r.from + r.given : r.given;
            } else {
                r.fromRotation = now;
                // The turn is added to `fromRotation`, so the angles run from zero, which also
                // makes their distance the size of the turn.
                r.from = {};
                r.to = r.given;
            }
            break;
        }
        case TweenKind::Quaternion: {
            r.fromRotation = r.fromGiven ? TweenValue::FromVec4<Quat>(r.from) : ReadRotation(r);
            const Quat given = TweenValue::FromVec4<Quat>(r.given);
            r.toRotation = r.relative ? r.fromRotation * given : given;
            break;
        }
        case TweenKind::LookAt: {
            r.fromRotation = ReadRotation(r);
            const Vec3 direction = Vec3(r.given) - r.object->Position();
            // A point at the object's own position gives no direction; both ends are then equal
            // and nothing turns.
            r.toRotation = SqrLength(direction) > 1e-10f ? LookAlong(direction, r.up) : r.fromRotation;
            break;
        }
        case TweenKind::Punch:
        case TweenKind::Shake:
            if (r.channel == TweenChannel::LocalRotation) {
                r.fromRotation = ReadRotation(r);
            } else {
                r.from = Read(r);
            }
            break;
        case TweenKind::Path:
            // The first point is a slot for where the target stands now, so `points` must not be
            // empty. Building has to come before the speed step below, which needs the path's
            // length.
            r.points.front() = Vec3(Read(r));
            r.path.Build(r.points, r.subdivisions);
            break;
        default: break;
    }

    if (r.speedBased) {
        float distance = 0;
        switch (r.kind) {
            case TweenKind::Value:
            case TweenKind::Jump: distance = Distance(r); break;
            case TweenKind::Euler:
                distance = r.rotateMode == RotateMode::Fast ? AngleBetween(r.fromRotation, r.toRotation)
                                                            : glm::length(Vec3(r.to - r.from));
                break;
            case TweenKind::Quaternion:
            case TweenKind::LookAt: distance = AngleBetween(r.fromRotation, r.toRotation); break;
            case TweenKind::Path: distance = r.path.Length(); break;
            default: break;
        }
        // Until here `duration` is the speed: 6 units at 2 a second become 3 seconds. A speed of 0
        // gives no duration instead of a division by zero.
        r.duration = r.duration > 0 ? distance / r.duration : 0;
    }
    // Nothing can loop for ever in no time.
    if (r.duration <= 0 && r.IsInfinite()) r.loops = 1;
}

void ApplyFrom(TweenRecord& r) {
    if (r.started || !Wanted(r)) return;
    switch (r.kind) {
        case TweenKind::Value: {
            const Vec4 now = Read(r);
            // The ends swap: the given value becomes the start and the present one the goal. At 4
            // with a relative 3, the tween runs from 7 to 4. `from` must be worked out before
            // `given` is overwritten.
            r.from = r.relative ? now + r.given : r.given;
            r.given = now;
            break;
        }
        case TweenKind::Euler:
            // The two add modes describe a turn rather than an orientation to start from, so they
            // are left as they were.
            if (r.rotateMode != RotateMode::Fast && r.rotateMode != RotateMode::FastBeyond360) return;
            {
                const Vec4 now(ToEuler(ReadRotation(r)), 0);
                r.from = r.relative ? now + r.given : r.given;
                r.given = now;
            }
            break;
        case TweenKind::Quaternion: {
            const Quat now = ReadRotation(r);
            const Quat given = TweenValue::FromVec4<Quat>(r.given);
            r.from = TweenValue::ToVec4(r.relative ? now * given : given);
            r.given = TweenValue::ToVec4(now);
            break;
        }
        default: return;
    }
    // `given` now holds an absolute value; left relative, `ReadStart` would add it to the start,
    // and the example above would end at 11.
    r.relative = false;
    ApplyFromValue(r, r.from);
}

void ApplyFromValue(TweenRecord& r, Vec4 value) {
    if (r.started || !Wanted(r)) return;
    switch (r.kind) {
        case TweenKind::Value: Write(r, value); break;
        case TweenKind::Euler:
            if (r.rotateMode != RotateMode::Fast && r.rotateMode != RotateMode::FastBeyond360) return;
            WriteRotation(r, FromEuler(Vec3(value)));
            break;
        case TweenKind::Quaternion: WriteRotation(r, TweenValue::FromVec4<Quat>(value)); break;
        default: return;
    }
    r.from = value;
    // Keeps `ReadStart` from replacing the start with whatever the target holds once the delay is
    // over. Kinds that cannot take a start value have returned before this.
    r.fromGiven = true;
}

}  // namespace TweenCore
