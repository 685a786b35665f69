/*
 * Turns calls on a tween handle into changes of the record behind it. The handle holds only an id,
 * so queries and setters look the record up anew, and once the id no longer resolves, a query
 * answers false or 0 and a setter changes nothing. Setters go through `Edit`, which hands the
 * handle back for chaining. Restarting, completing and killing pass the id on to `TweenCore`,
 * while the two From calls use it to move the target at once.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/TweenRecord.h"

namespace {

/// Runs `change` on the living record, and gives the handle back.
template <class Change>
Tween& Edit(Tween& tween, Change&& change) {
    if (TweenRecord* record = TweenCore::Find(tween.Id())) change(*record);
    return tween;
}

}  // namespace

bool Tween::IsActive() const {
    return TweenCore::Find(id_) != nullptr;
}

bool Tween::IsPlaying() const {
    const TweenRecord* record = TweenCore::Find(id_);
    return record && record->playing && !record->complete;
}

bool Tween::IsComplete() const {
    const TweenRecord* record = TweenCore::Find(id_);
    return record && record->complete;
}

float Tween::Duration() const {
    const TweenRecord* record = TweenCore::Find(id_);
    // Until a speed-based tween starts, its `duration` field still holds the speed, so 0 is given
    // rather than a wrong number of seconds.
    return record && (record->started || !record->speedBased) ? record->duration : 0;
}

Tween& Tween::SetEase(Ease ease) {
    return SetEase(ease, -1, -1);
}

Tween& Tween::SetEase(Ease ease, float overshoot, float period) {
    return Edit(*this, [&](TweenRecord& r) {
        r.ease = {ease, overshoot, period};
        // The flag alone picks between curve and ease, so the last `SetEase` call wins whatever an
        // earlier one stored.
        r.curveEase = false;
    });
}

Tween& Tween::SetEase(const Curve& curve) {
    return Edit(*this, [&](TweenRecord& r) {
        r.curve = curve;
        r.curveEase = true;
    });
}

Tween& Tween::SetDelay(float seconds) {
    return Edit(*this, [&](TweenRecord& r) { r.delay = std::max(seconds, 0.0f); });
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    return Edit(*this, [&](TweenRecord& r) {
        // Inside a sequence an endless child would leave no finite length, so -1 becomes 1 there.
        // Elsewhere -5 becomes -1, and 0 becomes 1.
        r.loops = loops < 0 && !r.nested ? -1 : std::max(loops, 1);
        r.loopType = type;
    });
}

Tween& Tween::SetRelative(bool relative) {
    return Edit(*this, [&](TweenRecord& r) {
        // By the start `ReadStart` has already worked the target value out from this flag.
        if (!r.started) r.relative = relative;
    });
}

Tween& Tween::SetSpeedBased(bool speedBased) {
    return Edit(*this, [&](TweenRecord& r) {
        // Waits, sequences, punches and shakes have no distance to go.
        const bool travels = r.kind != TweenKind::Delay && r.kind != TweenKind::Sequence &&
                             r.kind != TweenKind::Punch && r.kind != TweenKind::Shake;
        // After the start `duration` is in seconds and can no longer be read as a speed.
        if (!r.started && !r.nested && travels) r.speedBased = speedBased;
    });
}

Tween& Tween::SetUnscaled(bool unscaled) {
    return Edit(*this, [&](TweenRecord& r) { r.unscaled = unscaled; });
}

Tween& Tween::SetOwner(Owner owner) {
    return Edit(*this, [&](TweenRecord& r) { r.owner = owner; });
}

Tween& Tween::SetAutoKill(bool autoKill) {
    return Edit(*this, [&](TweenRecord& r) { r.autoKill = autoKill; });
}

Tween& Tween::SetLookAhead(float share) {
    // `Apply` takes a negative share as no turning at all. The floor keeps a share of 0 turning,
    // with a point ahead that differs from the present one.
    return Edit(*this, [&](TweenRecord& r) { r.lookAhead = std::max(share, 1e-4f); });
}

Tween& Tween::From() {
    return Edit(*this, [](TweenRecord& r) { TweenCore::ApplyFrom(r); });
}

Tween& Tween::FromValue(Vec4 value) {
    return Edit(*this, [&](TweenRecord& r) {
        // A one-axis tween keeps its value on its own axis.
        if (r.kind == TweenKind::Value && r.channel != TweenChannel::Custom && r.channel != TweenChannel::None &&
            (r.axes == 0b010 || r.axes == 0b100)) {
            // A single number arrives in x, but `Write` takes only the axes in the mask. For the
            // mask 0b010, (5, 0, 0, 0) becomes (0, 5, 0, 0); the mask 0b001 needs no move.
            const float single = value.x;
            value = {};
            value[r.axes == 0b010 ? 1 : 2] = single;
        }
        TweenCore::ApplyFromValue(r, value);
    });
}

Tween& Tween::OnStart(Callback<> callback) {
    return Edit(*this, [&](TweenRecord& r) { r.onStart = std::move(callback); });
}

Tween& Tween::OnUpdate(Callback<> callback) {
    return Edit(*this, [&](TweenRecord& r) { r.onUpdate = std::move(callback); });
}

Tween& Tween::OnLoop(Callback<> callback) {
    return Edit(*this, [&](TweenRecord& r) { r.onLoop = std::move(callback); });
}

Tween& Tween::OnComplete(Callback<> callback) {
    return Edit(*this, [&](TweenRecord& r) { r.onComplete = std::move(callback); });
}

Tween& Tween::OnKill(Callback<> callback) {
    return Edit(*this, [&](TweenRecord& r) { r.onKill = std::move(callback); });
}

Tween& Tween::Pause() {
    return Edit(*this, [](TweenRecord& r) { r.playing = false; });
}

Tween& Tween::Play() {
    // This leaves `complete` as it is, so a completed tween does not count as playing again; that
    // takes `Restart`.
    return Edit(*this, [](TweenRecord& r) { r.playing = true; });
}

Tween& Tween::Restart(bool includeDelay) {
    TweenCore::Restart(id_, includeDelay);
    return *this;
}

Tween& Tween::ChangeValueVectors(Vec4 from, Vec4 to, float seconds) {
    return Edit(*this, [&](TweenRecord& r) {
        if (r.kind != TweenKind::Value) return;
        ++r.epoch;
        r.from = from;
        // `given` is what `ReadStart` works from and `to` is what `Apply` uses, so setting both
        // serves a tween before and after its start. With `relative` off and `fromGiven` on,
        // neither end is derived from the target's present value.
        r.given = to;
        r.to = to;
        r.relative = false;
        r.fromGiven = true;
        if (seconds >= 0) r.duration = seconds;
    });
}

void Tween::Complete() const {
    TweenCore::Finish(id_);
}

void Tween::Kill(bool complete) const {
    TweenCore::Kill(id_, complete);
}

Callback<> Tween::Bound(std::function<void()> function) const {
    // The owner is read now, not when the callback runs: call `SetOwner` before passing a plain
    // function, or that function stays tied to the earlier owner.
    const TweenRecord* record = TweenCore::Find(id_);
    return {record ? record->owner : Owner(), std::move(function)};
}
