#pragma once

#include "gameplay/world/rides/TrackRide.h"

/// A slide: the rider sits on the sled, goes down the chute and hops off at the bottom; the sled is back at the
/// top the moment the rider leaves it.
class Slide : public TrackRide {
public:
    /// The sled's world pose, taken when the slide is created.
    Vec3 startPos{};
    Vec3 startEulerAngle{};

    void EndMoverNClearEffectable() override;
    using Effector::EndMoverNClearEffectable;

protected:
    void OnCreated() override;
    void OnStartEffect() override;
    void OnEndEffect() override;
    InteractButtonType ButtonType() const override { return InteractButtonType::Slide; }

private:
    void Depart();
};
