#pragma once

#include <vector>

#include "engine/base/Signal.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

class RectTransform;

/// A burst of coin pictures, its children, that scatter from a point on screen and then fly one after another into
/// the resource bar.
class GoldReward : public Component {
public:
    /// x: offset added on both axes to every coin's scatter target; y: the scatter's radius. Canvas units.
    Vec2 range{0, 120};
    /// Seconds.
    float timeFloat = 0.4f;
    float timeFly = 0.5f;
    float delayPerCoin = 0.03f;
    Ref<RectTransform> destination;
    /// Its children in child order, taken when it is created.
    std::vector<Ref<RectTransform>> coins;
    Ref<RectTransform> rectTransform;
    /// Each time one coin arrives.
    Signal<> OnCompleted;

    float DelayPerCoin() const { return delayPerCoin; }
    /// From the first scatter to the last arrival, in seconds.
    float AnimationTime() const;

    /// From where a scene object stands on screen.
    void Play(SceneObject& target);
    /// From a point in screen pixels from the bottom left.
    void Play(Vec2 screenPosition);

    void OnCreated() override;
};
