#pragma once

#include <cstdint>
#include <functional>

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenValue.h"

class Curve;

/// How a tween with several loops goes round: from the start each time, there and back, or on from where it ended.
enum class LoopType { Restart, Yoyo, Incremental };

/// One tween's slot and generation; none once the tween has been killed.
struct TweenId {
    uint32_t index = 0;
    uint32_t generation = 0;
    bool operator==(const TweenId&) const = default;
};

/// A handle to a running tween, made by `Tweens`. Copies are cheap; every call on one that has ended does nothing.
/// The setters return the handle, so a tween reads as one line:
///
///     Tweens::Scale(container, 1, 0.3f).SetEase(Ease::OutBack).SetUnscaled().OnComplete({this, &Popup::Opened});
///
/// Settings take effect when the tween starts, after its delay; set them before it does.
class Tween {
public:
    Tween() = default;
    explicit Tween(TweenId id) : id_(id) {}

    TweenId Id() const { return id_; }

    /// Not yet killed. One that is not killed when it completes stays active, complete, until killed.
    bool IsActive() const;
    /// Active, not paused and not complete.
    bool IsPlaying() const;
    bool IsComplete() const;
    /// Seconds of one loop; for a speed-based tween, known once it has started.
    float Duration() const;

    Tween& SetEase(Ease ease);
    /// `overshoot` is the swing of Back, the amplitude of Elastic and the blink count of Flash eases.
    Tween& SetEase(Ease ease, float overshoot, float period = -1);
    /// The curve maps the share of time in [0, 1] to the share of the way.
    Tween& SetEase(const Curve& curve);
    Tween& SetDelay(float seconds);
    /// -1 loops for ever. A loop count below 1 is one loop.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    /// The target value is read as an offset from the start value.
    Tween& SetRelative(bool relative = true);
    /// The seconds given were a speed in units (or degrees) a second; the duration follows from the distance.
    Tween& SetSpeedBased(bool speedBased = true);
    /// Runs on real time, so it goes on at time scale 0.
    Tween& SetUnscaled(bool unscaled = true);
    /// The tween ends with this owner as well as with its target.
    Tween& SetOwner(Owner owner);
    /// Killed when it completes, unless told otherwise, so that it can be restarted.
    Tween& SetAutoKill(bool autoKill);
    /// Turns a path follower to face `share` of the path ahead of it (0.01 for a hundredth).
    Tween& SetLookAhead(float share);

    /// Plays from the given value to the one the target has now, and goes there at once.
    Tween& From();
    /// Plays from this value instead of the one the target has when the tween starts, and goes there at once.
    template <class T>
    Tween& From(const T& value) {
        return FromValue(TweenValue::ToVec4(value));
    }

    /// Once, when the delay is over and the start value has been read.
    Tween& OnStart(Callback<> callback);
    Tween& OnStart(std::function<void()> function) { return OnStart(Bound(std::move(function))); }
    /// After every change of the value.
    Tween& OnUpdate(Callback<> callback);
    Tween& OnUpdate(std::function<void()> function) { return OnUpdate(Bound(std::move(function))); }
    /// At the end of every loop, the last included.
    Tween& OnLoop(Callback<> callback);
    Tween& OnLoop(std::function<void()> function) { return OnLoop(Bound(std::move(function))); }
    Tween& OnComplete(Callback<> callback);
    Tween& OnComplete(std::function<void()> function) { return OnComplete(Bound(std::move(function))); }
    /// When it ends for any reason: completed, killed or its target gone (then only if the callback's owner lives).
    Tween& OnKill(Callback<> callback);
    Tween& OnKill(std::function<void()> function) { return OnKill(Bound(std::move(function))); }

    Tween& Pause();
    Tween& Play();
    /// Back to the start values, playing; with its delay again unless told otherwise.
    Tween& Restart(bool includeDelay = true);
    /// A reused tween runs between new values: from `from` to `to` over `seconds` (the old duration when negative).
    template <class T>
    Tween& ChangeValues(const T& from, const T& to, float seconds = -1) {
        return ChangeValueVectors(TweenValue::ToVec4(from), TweenValue::ToVec4(to), seconds);
    }
    /// Jumps to the end, calls back and, unless told otherwise, ends. Nothing when complete or completing.
    void Complete() const;
    /// Ends it where it stands, or at its end when `complete`.
    void Kill(bool complete = false) const;

protected:
    Tween& FromValue(Vec4 value);
    Tween& ChangeValueVectors(Vec4 from, Vec4 to, float seconds);
    /// A plain function belongs to the tween's owner.
    Callback<> Bound(std::function<void()> function) const;

    TweenId id_;
};
