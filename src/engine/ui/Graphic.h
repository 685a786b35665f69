#pragma once

#include <optional>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"

class UiPainter;

/// What draws in a rectangle and, as a touch target, takes the touches that land on it. A touch goes to the topmost
/// target under it, whether or not anything there answers it.
class Graphic : public Component {
public:
    Color color = kWhite;
    bool raycastTarget = true;

    /// The rectangle it draws in; none when the object has no `RectTransform`.
    Ref<RectTransform> Rect() const;

    /// Draws in its rectangle's units.
    virtual void Draw(UiPainter& painter) const = 0;
    /// Whether a point in its rectangle's units is on it.
    virtual bool Covers(Vec2 localPoint) const;
    /// The size it would like for layout, for a given width when that matters; none leaves the rectangle's own.
    virtual std::optional<Vec2> PreferredSize(float /*width*/) const { return std::nullopt; }

    /// The colour it is drawn with: its own, times what a button or toggle makes of its state.
    Color DrawColor() const { return color * stateTint_; }
    void SetStateTint(Color tint) { stateTint_ = tint; }

private:
    Color stateTint_ = kWhite;
    mutable Ref<RectTransform> rect_;
};
