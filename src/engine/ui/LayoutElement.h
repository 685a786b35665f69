#pragma once

#include "engine/scene/Component.h"

/// What an element asks of the layout group or size fitter above it. Negative values ask nothing.
class LayoutElement : public Component {
public:
    /// Left where it is, and given no room, by the group.
    bool ignoreLayout = false;
    float minWidth = -1;
    float minHeight = -1;
    float preferredWidth = -1;
    float preferredHeight = -1;
    /// Shares of the room left over once every element has its preferred size.
    float flexibleWidth = -1;
    float flexibleHeight = -1;
};
