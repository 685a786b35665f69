#pragma once

#include "engine/physics/Collider.h"

/// A ball; under a scale that differs by axis, the largest scales its radius.
class SphereCollider : public Collider {
public:
    ColliderField<float> radius = 0.5f;

    ColliderShape Shape() const override { return {.kind = ColliderShape::Kind::Sphere, .radius = radius}; }
};
