#pragma once

#include "engine/base/Signal.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

class RectTransform;

/// Moves its content under a finger inside a viewport; flung, the content glides on and slows; pulled past an end,
/// it stretches and springs back. Buttons in the content hand it a finger that starts to drag.
class ScrollView : public Component, public PointerHandler, public UiTicking {
public:
    enum class Movement { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    /// Where the content shows; its own rectangle when none.
    Ref<RectTransform> viewport;
    bool horizontal = false;
    bool vertical = true;
    Movement movement = Movement::Elastic;
    /// Seconds the spring back takes, about.
    float elasticity = 0.1f;
    bool inertia = true;
    /// The share of its speed that a glide keeps after one second.
    float decelerationRate = 0.135f;
    /// Tells the normalised position whenever the content moves.
    Signal<Vec2> onValueChanged;

    /// In canvas units per second.
    Vec2 Velocity() const { return velocity_; }
    void StopMovement() { velocity_ = Vec2(0); }
    bool IsDragging() const { return finger_.has_value(); }

    /// 0 to 1 on each axis: x 0 shows the left end, y 1 the top, as last laid out.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    /// Moves the content the least that brings the item into view, kept within the ends.
    void ScrollTo(const RectTransform& item);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerMove(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event, bool inside) override;
    bool TakesDrags() const override { return true; }
    void Tick(float seconds) override;
    void OnDeactivated() override;

private:
    Ref<RectTransform> View() const;
    /// What would bring the content back within the ends, in canvas units, were it moved by `shift` from where
    /// it was last laid out.
    Vec2 OverEnds(Vec2 shift) const;
    /// Canvas units for each unit of the content's parent.
    float ParentScale() const;
    Vec2 Mask(Vec2 v) const { return {horizontal ? v.x : 0, vertical ? v.y : 0}; }
    void MoveContentTo(Vec2 anchored);

    std::optional<int> finger_;
    Vec2 pointerStart_;
    Vec2 contentStart_;
    Vec2 velocity_;
    Vec2 lastPosition_;
};
