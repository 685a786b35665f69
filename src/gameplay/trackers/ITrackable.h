#pragma once

#include "engine/math/Math.h"

class SceneObject;

/// Something the user's tracker may point at: a character, a toy, a toy's destination, a marker.
class ITrackable {
public:
    virtual ~ITrackable() = default;

    /// What holds its position.
    virtual SceneObject& Anchor() = 0;
    virtual Vec3 Position();
    /// Whether the tracker may point at it now.
    virtual bool GetCanBeTracked() const = 0;
};
