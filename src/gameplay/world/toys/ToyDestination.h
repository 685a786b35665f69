#pragma once

#include "engine/scene/Component.h"
#include "gameplay/map/IInteractable.h"
#include "gameplay/trackers/ITrackable.h"

class Collider;

/// The drop zone: a hider who comes near throws every toy it carries in, and the delivered count rises.
class ToyDestination : public Component, public ITrackable, public IInteractable {
public:
    /// The new delivered count, raised on every delivery, one of no toys too.
    inline static Signal<int> ToyCountChanged;

    /// The drop volume: thrown toys aim at random points inside it.
    Ref<Collider> sphereCollider;
    Signal<Ref<IInteractable>> finishedInteraction;

    /// The toss of a thrown toy: its sideways push per unit to its aim, and its upward push.
    static constexpr float kThrowSpread = 1.2f;
    static constexpr float kThrowLift = 10;
    static constexpr float kMinSpin = 180;
    static constexpr float kMaxSpin = 360;

    int Count() const { return count_; }
    /// Raises `ToyCountChanged`.
    void SetCount(int count);

    ::SceneObject& SceneObject() override { return Object(); }
    bool CanInteract() const override { return true; }
    /// Throws in the toys of the caller's `ToyCarrier`; false when it has none.
    bool Interact(::SceneObject& caller) override;
    Signal<Ref<IInteractable>>& FinishedInteraction() override { return finishedInteraction; }

    ::SceneObject& Anchor() override { return Object(); }
    /// While the user's character carries a toy.
    bool GetCanBeTracked() const override;

    static void ResetStatic() { ToyCountChanged.Clear(); }

private:
    int count_ = 0;
};
