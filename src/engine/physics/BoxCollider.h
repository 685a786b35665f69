#pragma once

#include "engine/physics/Collider.h"

/// A box along the object's axes.
class BoxCollider : public Collider {
public:
    ColliderField<Vec3> size{Vec3(1)};

    ColliderShape Shape() const override { return {.kind = ColliderShape::Kind::Box, .size = size.Get()}; }
};
