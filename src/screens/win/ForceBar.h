#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

class RectTransform;

namespace Quenda::UI {

/// The win screen's multiplier bar: a handle swings along it, and the section it stands in sets the multiplier.
class ForceBar : public Component {
public:
    /// The handle's swing, started by whoever builds the bar.
    Tween handleAnimation;
    Ref<RectTransform> handle;
    /// The bar's extent in the handle's anchored x.
    float MaxPosition = 500;
    float MinPosition = 0;
    /// Each equal section's multiplier, left to right.
    std::vector<int> values{2, 4, 6, 4, 2};

    /// 1 when the handle stands outside the bar.
    int GetValue() const;
    /// Freezes the handle.
    void StopRunning() { handleAnimation.Pause(); }

    /// The swing plays again each time the bar comes into view.
    void OnActivated() override { handleAnimation.Play(); }
};

}  // namespace Quenda::UI
