#pragma once

#include "engine/scene/Component.h"

class Label;

/// A pre-start countdown that ticks once a second and hides itself on zero. The hub holds it; no step starts it.
class UiTimeCountdown : public Component {
public:
    /// Seconds since the last tick.
    float time = 0;
    /// Seconds left.
    float indexTime = 0;
    Ref<Label> txtTime;
    Ref<Label> txtTitle;

    void Setup(float seconds);

    void OnFrame() override;
};
