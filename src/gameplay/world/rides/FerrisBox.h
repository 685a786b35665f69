#pragma once

#include "gameplay/world/usable/Effector.h"

class Ferris;

/// A gondola of the ferris wheel: the rider sits in it for one turn of the wheel and hops off at the exit.
class FerrisBox : public Effector {
public:
    Ref<::Ferris> ferris;
    /// The seat, a direct child of the gondola.
    Ref<::SceneObject> sitPos;
    /// Where the rider hops off, on the walkable mesh.
    Ref<::SceneObject> outPos1;
    /// The user's sensor reports this gondola as usable.
    bool isOnTrigger = false;
    Signal<Ref<IInteractable>> finishedInteraction;

    /// Free while the wheel stands.
    bool CanInteract() const override;
    /// Refused too while a gondola's rider is still hopping off: one gondola rides at a time, until its rider is
    /// off.
    bool Interact(::SceneObject& caller) override;
    Signal<Ref<IInteractable>>& FinishedInteraction() override { return finishedInteraction; }
    void EndMoverNClearEffectable() override;
    using Effector::EndMoverNClearEffectable;
    /// The wheel has come round: the rider gets off.
    void FinishRide() { OnEndEffect(); }

protected:
    void OnCreated() override { SubscribeSensorNews(); }
    void OnStartEffect() override;
    void OnEndEffect() override;
    void OnSensedByPlayer(const InteractableEvent::Args& args, bool usable) override;

private:
    void Seated();
};
