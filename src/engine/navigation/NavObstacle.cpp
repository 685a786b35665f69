/*
 * Lists each obstacle on creation and derives its horizontal velocity from the change in position
 * between `Track` calls.
 */
#include "engine/navigation/NavObstacle.h"

#include "engine/navigation/NavWorld.h"

void NavObstacle::OnCreated() {
    NavWorld::Get().obstacles.emplace_back(this);
}

void NavObstacle::OnActivated() {
    // A fresh baseline keeps movement made while inactive out of the next velocity.
    lastPosition_ = Position();
    velocity_ = {};
}

void NavObstacle::Track(float delta) {
    if (!IsActiveAndEnabled()) return;
    const Vec3 position = Position();
    velocity_ = delta > 0 ? Flat(position - lastPosition_) / delta : Vec3();
    lastPosition_ = position;
}
