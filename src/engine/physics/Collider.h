#pragma once

#include <cstdint>
#include <memory>
#include <utility>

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

/// How many times any collider's fields have changed in the process.
struct ColliderEdits {
    static inline uint64_t count = 0;
};

/// A field that a collider's shape or place is made from. It reads as its value; every assignment that changes the
/// value is counted, so that the physics need look at no collider's fields again while the count stands still.
template <class T>
class ColliderField {
public:
    ColliderField(T value = T()) : value_(std::move(value)) {}
    ColliderField(const ColliderField&) = default;
    ColliderField& operator=(const ColliderField& other) {
        if (this != &other) *this = other.value_;
        return *this;
    }
    ColliderField& operator=(T value) {
        if (!(value == value_)) {
            value_ = std::move(value);
            ++ColliderEdits::count;
        }
        return *this;
    }
    ~ColliderField() = default;

    operator const T&() const { return value_; }
    const T& Get() const { return value_; }

private:
    T value_;
};

/// A solid or trigger volume that follows its object however the object is moved. The object's layer decides what it
/// meets. It is in the world while it is active and enabled; disabling it ends its contacts without reporting them.
class Collider : public Component {
public:
    /// A trigger blocks nothing and reports what comes into it to the components of both objects.
    ColliderField<bool> isTrigger = false;
    /// The shape's centre in the object's space.
    ColliderField<Vec3> center;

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
