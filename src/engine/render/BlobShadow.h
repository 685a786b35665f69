#pragma once

#include "engine/scene/Component.h"

/// A soft violet disc on the ground under its object, where the low look has no shadow map.
class BlobShadow : public Component {
public:
    /// In units.
    float radius = 1.2f;
    float opacity = 0.45f;
    /// Lifts the disc above the object's position, in units, so that it lies on the floor and not in it.
    float lift = 0.03f;
    /// The high look has real shadows; a blob there would be a second one.
    bool onlyInLowLook = true;
};
