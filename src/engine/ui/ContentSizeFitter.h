#pragma once

#include "engine/scene/Component.h"

class RectTransform;

/// Sizes its own rectangle to what it holds: its layout group's children or its label's text.
class ContentSizeFitter : public Component {
public:
    enum class Fit { Unconstrained, MinSize, PreferredSize };

    Fit horizontalFit = Fit::Unconstrained;
    Fit verticalFit = Fit::Unconstrained;

    /// Before the rectangle is laid out in a parent of that size, sets its size where it fits.
    void FitIn(RectTransform& self, Vec2 parentSize) const;
};
