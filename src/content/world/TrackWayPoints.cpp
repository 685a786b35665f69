/*
 * Asks the ride, when one is set, for its waypoints on creation.
 */
#include "content/world/TrackWayPoints.h"

#include "gameplay/world/rides/TrackRide.h"

void TrackWayPoints::OnCreated() {
    if (ride) ride->GetWayPoints();
}
