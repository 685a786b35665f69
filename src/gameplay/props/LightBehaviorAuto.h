#pragma once

#include "engine/math/Curve.h"
#include "engine/scene/Component.h"

class Light;

/// A light that pulses: its intensity follows a curve over each period.
class LightBehaviorAuto : public Component {
public:
    Curve LightCurve;
    /// The period, in seconds.
    float GraphScaleX = 1;
    /// Divides the curve's value.
    float GraphScaleY = 1;
    float startTime = 0;
    /// The light on the same object, taken at the start.
    Ref<Light> lightSource;

protected:
    void OnStarted() override;
    void OnActivated() override;
    void OnFrame() override;
};
