#pragma once

#include <vector>

#include "engine/base/Signal.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

class ParticleSystem;
class RectTransform;

namespace Quenda::Crandle {

/// A horizontal reel of items that scrolls left, slows down and settles with one item on the reference line, in
/// real time so that it turns while the game is paused.
class RewardWheel : public Component {
public:
    /// The item on the reference line.
    int index = 0;
    /// Canvas units between items.
    float space = 10;
    /// Canvas units a second.
    Vec2 initialSpinSpeedRange{2000, 6000};
    float initialSpinSpeed = 3000;
    /// Seconds.
    float spinTime = 1;
    /// Holds the items, in child order.
    Ref<RectTransform> viewport;
    Ref<ParticleSystem> fx;
    float speed = 0;
    std::vector<float> positions;
    float offset = 0;
    /// With the index of the item it stopped on.
    Signal<int> SpinningCompleted;

    static constexpr float kSettleSeconds = 0.3f;

    Ref<RectTransform> Viewport() const { return viewport; }
    void ForceSetUp();
    void StartSpinning();
    bool IsSpinning() const { return spin_.IsRunning() || settling_; }

protected:
    void OnFrame() override;

private:
    Sequence Spin();
    void UpdatePositions();
    void ResizeViewport();
    void PlaceItems();
    int ChildCount() const;
    float WidthOf(int child) const;
    /// Where item `child` is shown now.
    float ShownX(int child) const { return positions[child] + offset; }

    SequenceHandle spin_;
    bool settling_ = false;
};

}  // namespace Quenda::Crandle
