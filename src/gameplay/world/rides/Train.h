#pragma once

#include "gameplay/world/rides/TrackRide.h"

/// A toy train: it drives its rider round the track, drops it at the exit and comes back empty. It may be used
/// again only once it is back at its station.
class Train : public TrackRide {
public:
    /// The way back: the waypoints in reverse, then the station.
    std::vector<Vec3> listPosReverse;

    /// The carriage waits this long at the far end before it comes back, seconds.
    static constexpr float kReturnWait = 2;
    /// Seconds to set the carriage level at either end.
    static constexpr float kLevelSeconds = 0.25f;

    void GetWayPoints() override;
    void EndMoverNClearEffectable() override;
    using Effector::EndMoverNClearEffectable;

protected:
    void OnStartEffect() override;
    void OnEndEffect() override;
    InteractButtonType ButtonType() const override { return InteractButtonType::Train; }

private:
    void Depart();
    void SetLevel();
    void Returned();
};
