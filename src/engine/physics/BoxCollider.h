#pragma once

#include "engine/physics/Collider.h"

/// A box along the object's axes.
class BoxCollider : public Collider {
public:
    Vec3 size{1};

    ColliderShape Shape() const override { return {.kind = ColliderShape::Kind::Box, .size = size}; }
};
