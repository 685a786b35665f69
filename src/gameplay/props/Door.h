#pragma once

#include "core/GameLayers.h"
#include "engine/scene/Component.h"

/// A door of one or two wings that swings open for good when a character's sensor walks into its trigger.
class Door : public Component {
public:
    /// The layer the wings' colliders move to once open.
    static constexpr int openLayer = Layers::kOpenDoor;

    /// With fewer than two children the door itself is wing 1; else its first two children are the wings.
    Ref<SceneObject> door1;
    Ref<SceneObject> door2;
    /// World angles of the open wings, in degrees; none set reads (0, -90, 0).
    Vec3 rotateDoor1{};
    Vec3 rotateDoor2{};
    Ref<Collider> collider1;
    Ref<Collider> collider2;
    float timeRotate = 1;
    bool isOpen = false;

protected:
    void OnCreated() override;
    void OnContact(Ref<Collider> other) override;
};
