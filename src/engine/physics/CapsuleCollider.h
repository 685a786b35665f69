#pragma once

#include "engine/physics/Collider.h"

/// A cylinder with round ends along one of the object's axes.
class CapsuleCollider : public Collider {
public:
    ColliderField<float> radius = 0.5f;
    /// End to end, caps included; never less than the diameter.
    ColliderField<float> height = 2.0f;
    /// 0 for X, 1 for Y, 2 for Z.
    ColliderField<int> direction = 1;

    ColliderShape Shape() const override {
        return {.kind = ColliderShape::Kind::Capsule, .radius = radius, .height = height, .direction = direction};
    }
};
