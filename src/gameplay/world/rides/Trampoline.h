#pragma once

#include "engine/math/Curve.h"
#include "gameplay/world/usable/Effector.h"

/// A trampoline: it turns its rider toward the landing point and throws it there in one high hop.
class Trampoline : public Effector {
public:
    /// The landing point, on the walkable mesh.
    Ref<::SceneObject> destination;
    /// Height of the hop, units.
    float jumpPower = 5;
    /// Seconds of the hop.
    float duration = 3;
    /// The hop's ease; a straight line when it has no keys.
    ::Curve curve;
    bool isGoing = false;
    /// The landing point at the trampoline's own height, taken at the start step.
    Vec3 desPos{};
    Signal<Ref<IInteractable>> finishedInteraction;

    static const int ForceJumpHashed;
    static const int IsJumpingHashed;
    /// Seconds the rider takes to turn toward the landing point, and waits before it hops.
    static constexpr float kTurnSeconds = 0.5f;
    static constexpr float kHopDelay = 0.1f;

    bool CanInteract() const override { return !isGoing; }
    bool Interact(::SceneObject& caller) override { return BeginRide(caller, false); }
    Signal<Ref<IInteractable>>& FinishedInteraction() override { return finishedInteraction; }

protected:
    void OnCreated() override { SubscribeSensorNews(); }
    void OnStarted() override;
    void OnStartEffect() override;
    void OnEndEffect() override;
    void OnSensedByPlayer(const InteractableEvent::Args& args, bool usable) override;

private:
    void SetJumping(bool jumping) const;
};
