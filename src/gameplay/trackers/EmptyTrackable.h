#pragma once

#include "engine/scene/Component.h"
#include "gameplay/trackers/ITrackable.h"
#include "gameplay/trackers/IWarningOwner.h"

/// A bare marker placed in a level for the tracker to point at and the warning to hang over.
class EmptyTrackable : public Component, public ITrackable, public IWarningOwner {
public:
    /// From the marker to the warning sprite, in units.
    static constexpr Vec3 kWarningOffset{-2, 2, 0};

    SceneObject& Anchor() override { return Object(); }
    bool GetCanBeTracked() const override { return true; }
    Vec3 WarningPosition() override { return Object().Position() + kWarningOffset; }
};
