#pragma once

#include "gameplay/world/usable/Effector.h"

class TrapSpot;

/// The smallest usable object: an AI hider passing a trap build spot sets the trap there for free. It locks no
/// one and offers the user no button.
class Trapable : public Effector {
public:
    Ref<::TrapSpot> trapSpot;
    bool canInteract = true;
    Signal<Ref<IInteractable>> finishedInteraction;

    bool CanInteract() const override { return canInteract; }
    bool Interact(::SceneObject& caller) override;
    Signal<Ref<IInteractable>>& FinishedInteraction() override { return finishedInteraction; }
    /// Usable again. Nothing in play calls it: the spot sets `canInteract` back when it comes back.
    void Reset() { canInteract = true; }

protected:
    void OnStartEffect() override {}
    void OnEndEffect() override {}
};
