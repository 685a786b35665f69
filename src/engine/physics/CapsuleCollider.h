#pragma once

#include "engine/physics/Collider.h"

/// A cylinder with round ends along one of the object's axes.
class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    /// End to end, caps included; never less than the diameter.
    float height = 2;
    /// 0 for X, 1 for Y, 2 for Z.
    int direction = 1;

    ColliderShape Shape() const override {
        return {.kind = ColliderShape::Kind::Capsule, .radius = radius, .height = height, .direction = direction};
    }
};
