#pragma once

#include "engine/scene/Component.h"

/// A door wing that swings away from the character who walks into it. A locked one stays shut, except a thief
/// door for seekers; a thief door swings back 3 s later (after the first level) but stays passable.
class DoorNew : public Component {
public:
    /// What swings.
    Ref<SceneObject> Rotor;
    /// The other wing, opened with this one.
    Ref<DoorNew> RelatedDoor;
    float angleOpen = 120;
    bool isLocked = false;
    bool isThiefDoor = false;
    /// Switched off when the door opens; optional.
    Ref<Collider> disableCollierOnOpen;
    /// The level the locked-door alert names; 0 or less reads level 8. Nothing unlocks a door.
    int levelUnlock = -1;
    bool isOpen = false;

    void OpenDoor(Ref<Collider> other);
    void CloseDoor(Vec3 axis);

protected:
    void OnCreated() override;
    void OnContact(Ref<Collider> other) override;
};
