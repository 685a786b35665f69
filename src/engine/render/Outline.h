#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

/// While enabled, outlines the renderers of its object and its children in either look: a highlight that play turns
/// on and off (usable objects, hiders in a seek level).
class Outline : public Component {
public:
    /// A clear colour outlines in the dark tint of each surface.
    Color color = kClear;
    /// In pixels.
    float width = 3;
};
