#pragma once

#include <memory>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

struct MeshData;
class Rigidbody;
struct ColliderBody;

/// What a collider's shape is, in its object's space before scaling. Two are equal when nothing needs rebuilding.
struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule, Mesh };

    Kind kind = Kind::Box;
    Vec3 size{1};
    float radius = 0.5f;
    /// End to end, caps included.
    float height = 2;
    /// The capsule's long axis: 0 for X, 1 for Y, 2 for Z.
    int direction = 1;
    const MeshData* mesh = nullptr;

    bool operator==(const ColliderShape&) const = default;
};

/// A solid or trigger volume that follows its object however the object is moved. The object's layer decides what it
/// meets. It is in the world while it is active and enabled; disabling it ends its contacts without reporting them.
class Collider : public Component {
public:
    /// A trigger blocks nothing and reports what comes into it to the components of both objects.
    bool isTrigger = false;
    /// The shape's centre in the object's space.
    Vec3 center;

    Collider();
    ~Collider() override;

    /// The box around it in the world, as of the last time the physics looked; empty while it is not in the world.
    Bounds WorldBounds() const;
    /// The point of the volume nearest to `point`, which is `point` itself when inside. Only convex shapes reach
    /// inside; for a mesh it is the nearest point of its world box.
    Vec3 ClosestPoint(Vec3 point) const;

    /// Rigid bodies, character controllers and triggers: what triggers report. The rest stands still for them.
    bool IsMover() const;
    /// True once it has been put in the world, until it leaves.
    bool IsInWorld() const;

    virtual ColliderShape Shape() const = 0;

protected:
    void OnActivated() override;
    void OnDeactivated() override;
    void OnDisposed() override;

    /// A character's capsule stands upright whatever its object's rotation.
    virtual bool KeepsUpright() const { return false; }

private:
    friend struct ColliderBody;
    friend class Physics;
    friend struct RigidbodyBody;
    friend struct PhysicsWorld;
    friend class Rigidbody;
    friend class CharacterController;

    std::unique_ptr<ColliderBody> body_;
};
