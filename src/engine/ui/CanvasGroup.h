#pragma once

#include "engine/scene/Component.h"

/// Fades, locks or lets touches through everything under its object.
class CanvasGroup : public Component {
public:
    /// Multiplies the opacity of all it holds.
    float alpha = 1;
    /// False makes the buttons under it take no taps; they still block touches.
    bool interactable = true;
    /// False lets touches pass through all it holds to whatever lies below.
    bool blocksRaycasts = true;
    /// Stops the groups above it from counting for what lies under it.
    bool ignoreParentGroups = false;
};
