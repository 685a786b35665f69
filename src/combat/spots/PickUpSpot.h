#pragma once

#include <string>

#include "combat/spots/HoldSpot.h"

/// A pick-up the baby takes by standing on it and watching a rewarded video to its end; there is no coin path.
class PickUpSpot : public HoldSpot {
public:
    /// The hold ring.
    Ref<WorldFilledImage> countImage;

protected:
    virtual const char* VideoPlacement() const = 0;
    /// Runs only when the video was watched.
    virtual void OnRewarded() = 0;
    /// Whether this baby can use what the spot gives at all.
    virtual bool CanUse(const Player& /*player*/) const { return true; }

    Ref<WorldFilledImage> HoldRing() const override { return countImage; }
    void OnHoldDone() override;
    void OnContact(Ref<Collider> other) override;
};
