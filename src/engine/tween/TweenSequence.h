#pragma once

#include "engine/tween/Tween.h"

/// Tweens and calls laid out on one time line, played, looped and killed as one. A tween put in a sequence is
/// played by it from then on: its delay counts as part of its length, and looping for ever makes it play once.
/// Only tweens that have not started yet can be put in.
///
///     TweenSequence flight = Tweens::NewSequence(clock);
///     flight.Append(Tweens::Move(clock, target, 1.2f)).Join(Tweens::Scale(clock, 1.3f, 1.2f));
///     flight.Insert(1.2f, Tweens::Scale(clock, 0.4f, 0.3f).SetEase(Ease::InBack));
///     flight.SetUnscaled();
class TweenSequence : public Tween {
public:
    TweenSequence() = default;
    explicit TweenSequence(TweenId id) : Tween(id) {}

    /// At the end of the time line.
    TweenSequence& Append(Tween tween);
    /// At the same time as the tween put in last.
    TweenSequence& Join(Tween tween);
    /// At the start, moving everything else later.
    TweenSequence& Prepend(Tween tween);
    /// At `seconds` from the start; the time line grows to hold it.
    TweenSequence& Insert(float seconds, Tween tween);
    TweenSequence& AppendInterval(float seconds);
    TweenSequence& PrependInterval(float seconds);
    TweenSequence& AppendCallback(Callback<> callback);
    TweenSequence& AppendCallback(std::function<void()> function) { return AppendCallback(Bound(std::move(function))); }
    TweenSequence& InsertCallback(float seconds, Callback<> callback);
    TweenSequence& InsertCallback(float seconds, std::function<void()> function) {
        return InsertCallback(seconds, Bound(std::move(function)));
    }
};
