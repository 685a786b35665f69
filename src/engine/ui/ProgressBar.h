#pragma once

#include "engine/scene/Component.h"

class RectTransform;

/// A rounded track with a fill that grows from the left.
class ProgressBar : public Component {
public:
    /// Stretched over the track's height, as wide as the value says.
    Ref<RectTransform> fill;

    /// From 0 to 1.
    float Value() const { return value_; }
    void SetValue(float value);

private:
    float value_ = 0;
};
