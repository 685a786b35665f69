#pragma once

#include "engine/base/Signal.h"
#include "engine/scene/SceneObject.h"

/// What a character can use: a hide box, a ride, a trap spot, a toy or its drop zone.
class IInteractable {
public:
    virtual ~IInteractable() = default;

    /// True while the object behind it is a live engine object.
    virtual bool Exist() const { return dynamic_cast<const Tracked*>(this)->Life().IsAlive(); }
    virtual bool IsHidebox() const { return false; }
    /// Where the sensor aims, and where AI hiders walk to.
    virtual ::SceneObject& SceneObject() = 0;
    /// Free to be used now.
    virtual bool CanInteract() const = 0;
    /// Starts a use by the character whose sensor is on `caller`; true when it started.
    virtual bool Interact(::SceneObject& caller) = 0;
    /// Raised when a use is over.
    virtual Signal<Ref<IInteractable>>& FinishedInteraction() = 0;
};
