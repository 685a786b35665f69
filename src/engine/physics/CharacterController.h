#pragma once

#include <cstdint>

#include "engine/physics/Collider.h"

/// Which sides a move touched something on.
enum class CollisionFlags : uint8_t { None = 0, Sides = 1, Above = 2, Below = 4 };

constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<uint8_t>(a) | static_cast<uint8_t>(b));
}
constexpr bool operator&(CollisionFlags a, CollisionFlags b) {
    return (static_cast<uint8_t>(a) & static_cast<uint8_t>(b)) != 0;
}

/// An upright capsule moved by displacement: it slides along walls, climbs steps up to `stepOffset`, stands on
/// slopes up to `slopeLimit` and keeps to the ground when walking down them. Its capsule is an ordinary collider for
/// everything else: triggers see it, rays hit it, bodies bounce off it.
class CharacterController : public Collider {
public:
    ColliderField<float> height = 2.0f;
    ColliderField<float> radius = 0.5f;
    /// Degrees from flat that still count as ground.
    float slopeLimit = 45;
    /// The highest ledge it walks onto, in units.
    float stepOffset = 0.3f;
    /// The gap it keeps to what it touches, in units.
    float skinWidth = 0.05f;

    /// Moves by `displacement` as far as the world lets it. Does nothing while not active and enabled.
    CollisionFlags Move(Vec3 displacement);

    /// Whether the last move ended standing on something.
    bool IsGrounded() const { return grounded_; }
    CollisionFlags LastFlags() const { return flags_; }
    /// How far it actually went in the last move, per second of game time.
    Vec3 Velocity() const { return velocity_; }

    ColliderShape Shape() const override {
        return {.kind = ColliderShape::Kind::Capsule, .radius = radius, .height = height, .direction = 1};
    }

protected:
    bool KeepsUpright() const override { return true; }

private:
    bool grounded_ = false;
    CollisionFlags flags_ = CollisionFlags::None;
    Vec3 velocity_;
};
