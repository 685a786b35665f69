#pragma once

#include "engine/scene/Component.h"
#include "gameplay/trackers/ITrackable.h"

/// A marker of a lesson level that the user's tracker points at. The walking marker of the combat lesson ends its
/// walking step when the user's baby steps into its trigger volume.
class TutorialTrackable : public Component, public ITrackable {
public:
    /// The marker no longer counts as a target.
    bool DisableTrackale = false;
    Ref<Collider> triggerCollider;
    /// Reaching it ends the combat lesson's walking step.
    bool isMoveTutorial = false;

    SceneObject& Anchor() override { return Object(); }
    bool GetCanBeTracked() const override { return !DisableTrackale; }
    bool CanBeTracked() const { return !DisableTrackale; }

protected:
    void OnContact(Ref<Collider> other) override;
};
