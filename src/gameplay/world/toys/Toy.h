#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "gameplay/map/IInteractable.h"
#include "gameplay/trackers/ITrackable.h"

class BoxCollider;
class Collider;
class ParticleSystem;
class PrefabStorage;
class Rigidbody;

/// A toy lying about the level. A hider who comes near it, with the toy in sight, takes it: the toy hops onto the
/// hider and follows it in a trail. Thrown into the drop zone, it settles there.
class Toy : public Component, public ITrackable, public IInteractable {
public:
    /// Where the pick-up puff comes from; the shared catalog when not wired.
    PrefabStorage* prefabStorage = nullptr;
    /// The sparkle while the toy waits to be taken.
    Ref<ParticleSystem> fxIdle;
    /// The body that flies when the toy is thrown.
    Ref<::Rigidbody> Rigidbody;
    Ref<::BoxCollider> BoxCollider;
    bool CanBeTracked = true;
    /// The toy has touched the drop zone.
    bool hitCollider = false;
    bool canInteract = true;
    Signal<Ref<IInteractable>> finishedInteraction;

    /// Extra weight once it has touched the zone, so that it settles there.
    static constexpr float kSettleForce = 60;

    ::SceneObject& SceneObject() override { return Object(); }
    bool CanInteract() const override { return canInteract; }
    /// Marks the toy taken; false when the caller has no `ToyCarrier`.
    bool Interact(::SceneObject& caller) override;
    Signal<Ref<IInteractable>>& FinishedInteraction() override { return finishedInteraction; }

    ::SceneObject& Anchor() override { return Object(); }
    bool GetCanBeTracked() const override { return CanBeTracked; }

    /// Waiting to be taken again. Nothing in play calls it.
    void Reset();

protected:
    void OnCreated() override;
    void OnPhysicsStep() override;
    void OnContact(Ref<Collider> other) override;

private:
    /// The colliders that were solid when the toy was made: a carried toy passes through everything.
    std::vector<Ref<Collider>> _colliders;
};
