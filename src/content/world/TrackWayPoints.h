#pragma once

#include "engine/scene/Component.h"

class TrackRide;

/// Reads a track ride's waypoints from its track once the ride stands at its place in the level, as an editor
/// would when the ride is set down: the ride drives through them in the world.
class TrackWayPoints : public Component {
public:
    Ref<TrackRide> ride;

protected:
    void OnCreated() override;
};
