#pragma once

#include "engine/scene/Component.h"

/// A moving body that agents steer around without cutting it out of the mesh, so that a chaser can still reach it.
class NavObstacle : public Component {
public:
    float radius = 0.5f;
    float height = 2;
    /// From the object's position, in its own space.
    Vec3 center;

    Vec3 Position() const { return Object().PointToWorld(center); }
    /// Measured from how far it moved in the last frame.
    Vec3 Velocity() const { return velocity_; }

protected:
    void OnCreated() override;
    void OnActivated() override;

private:
    friend class NavMesh;

    void Track(float delta);

    Vec3 lastPosition_;
    Vec3 velocity_;
};
