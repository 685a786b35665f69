#pragma once

#include "engine/scene/Component.h"

class Label;
class UiImage;

/// The level clock: minutes and seconds left, and a runner that fills as time goes. The last seconds turn red and
/// punch once each.
class UiRemainTimeToPlay : public Component {
public:
    Ref<Label> txtTime;
    Ref<UiImage> imgTimeRunner;
    /// Seconds.
    float timeRemain = 0;

    void ActiveUI(bool isActive);
    void SetLayout(float time);
    void RunFxOverTime();

    /// "mm:ss" of whole seconds, halves rounding to even.
    static std::string Format(float seconds);

    static constexpr float kWarnBelowSeconds = 5;
};
