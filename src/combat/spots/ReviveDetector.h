#pragma once

#include "combat/spots/PickUpSpot.h"

class Character;

/// A ring that opens under a hider who has been put to sleep; the baby who stands in it and watches a video wakes
/// that hider.
class ReviveDetector : public PickUpSpot {
public:
    /// Degrees the ring lies turned about its forward axis.
    static constexpr float kRingTilt = 90;

    /// The hider it belongs to; found among the parents when left empty.
    Ref<::Character> character;
    /// Seconds.
    float timeForRevive = 1;
    /// Not used.
    int reviveCount = 2;

    /// Opens the ring: its hider has been put to sleep.
    void CallDialogue();

protected:
    void OnCreated() override;
    void OnActivated() override;

    float HoldTime() const override { return timeForRevive; }
    const char* VideoPlacement() const override;
    void OnRewarded() override;
};
