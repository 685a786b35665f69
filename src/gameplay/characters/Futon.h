#pragma once

#include "engine/scene/Component.h"

/// The bed a seeker lays on the floor for a hider it has caught.
class Futon : public Component {
public:
    /// The visible futon, which unrolls when it appears.
    Ref<SceneObject> model;
    /// Where the sleeper lies.
    Ref<SceneObject> babyTransform;

    Ref<SceneObject> BabyTransform() const { return babyTransform; }

    static constexpr float kUnrollSeconds = 1;

protected:
    void OnActivated() override;
};
