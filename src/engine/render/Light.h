#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

/// The sun: light along its object's forward axis. The first active one lights the scenes; with none, a default sun
/// from above and ahead to the right does.
class Light : public Component {
public:
    /// Warm, as the look has it.
    Color color{1.03f, 1.0f, 0.95f, 1};
    float intensity = 1;
    /// Drawn into the shadow map in the high look.
    bool shadows = true;

    /// Pointing toward the light.
    Vec3 TowardLight() const { return -Object().Forward(); }
};
