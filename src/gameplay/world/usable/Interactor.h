#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/LayerMask.h"

class Character;
class IInteractable;

/// A character's sensor of usable objects: its trigger volume collects them, and a sight line from the body's
/// centre decides which may be used. The news goes out through `InteractableEvent`.
class Interactor : public Component {
public:
    /// A sight recheck runs only when more frames than this have passed since the last one.
    static constexpr int RaycastFrameInterval = 30;

    /// The owner; the nearest one up the tree when not wired.
    Ref<::Character> character;

    ::Character* Character() const { return character.Get(); }
    /// Whether objects that come into reach may be reported. Off at creation; the character's freeze and renew
    /// switch it.
    bool CanDetect() const { return canDetect_; }
    void SetCanDetect(bool canDetect) { canDetect_ = canDetect; }

    /// The objects in reach, free and in sight, rechecked at most once in 31 frames.
    const std::vector<Ref<IInteractable>>& Interactables();

    /// Whether the object is live, free and in sight from `origin` (the body's centre when not given).
    bool CheckInteractable(const Ref<IInteractable>& interactable, const Vec3* origin = nullptr) const;

protected:
    void OnCreated() override;
    void OnPhysicsStep() override;
    void OnDeactivated() override;
    void OnContact(Ref<Collider> other) override;
    void OnContactEnd(Ref<Collider> other) override;

private:
    void RecheckInteractables();
    void Report(bool usable, const Ref<IInteractable>& interactable);
    bool IsBlocked(const Ref<IInteractable>& interactable) const;
    /// True when it was not there yet.
    bool Block(const Ref<IInteractable>& interactable);
    /// True when it was there.
    bool Unblock(const Ref<IInteractable>& interactable);
    Vec3 Origin() const;

    /// One entry per entering collider, in order of entry.
    std::vector<Ref<IInteractable>> _interactablesInTriggerCollider;
    /// In reach but not usable now: out of sight, busy, or sensed while detection was off.
    std::vector<Ref<IInteractable>> _interactablesBlocked;
    std::vector<Ref<IInteractable>> _interactablesChecked;
    int _lastRaycastFrame = 0;
    LayerMask _layer;
    bool canDetect_ = false;
};
