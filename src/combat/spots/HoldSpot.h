#pragma once

#include <functional>

#include "engine/scene/Component.h"

class Player;
class WorldFilledImage;

/// What every spot shares: the baby stands on it while a ring counts the hold time down, and when the ring is empty
/// the spot does its thing. Stepping off, or being caught, killed or stopped on it, refills the ring. Only one hold
/// runs at a time, so that the baby on two spots at once never pays twice.
class HoldSpot : public Component {
public:
    /// The baby who started the hold, or none.
    Ref<Player> PlayerCall() const { return playerCall_; }
    bool IsHolding() const { return isHolding_; }
    /// Seconds of the hold left.
    float TimeLeft() const { return timeLeft_; }

protected:
    /// Seconds a hold lasts, and the ring that shows it.
    virtual float HoldTime() const = 0;
    virtual Ref<WorldFilledImage> HoldRing() const = 0;
    /// Runs when the ring is empty, while the level is still being played.
    virtual void OnHoldDone() = 0;

    /// The full hold time again.
    void ResetHold();
    /// The baby of `other` may start a hold now: alive, free, in play, with a thief left and no other hold running.
    Ref<Player> PlayerThatMayStart(Ref<Collider> other) const;
    void StartHold(Ref<Player> player);
    /// Flag off, full time, full ring.
    void StopHold();

    /// Ends the hold: a hidden spot holds nothing.
    void OnDeactivated() override;
    void OnContactStay(Ref<Collider> other) override;
    void OnContactEnd(Ref<Collider> other) override;
    /// Whether the level has not ended: what a hold or a video finishes after that builds and charges nothing.
    static bool IsLevelPlaying();
    static bool IsFree(const Player& player);

private:
    Sequence IEHold();

    Ref<Player> playerCall_;
    bool isHolding_ = false;
    float timeLeft_ = 0;
    /// The spot whose hold runs, if any.
    static Ref<HoldSpot> holding_;
};
