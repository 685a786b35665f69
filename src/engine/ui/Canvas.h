#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"

/// The root of a screen's tree of rectangles, laid out on a reference screen of 1920 x 1080 and scaled to the window
/// by width or height, whichever keeps all of it in view; the longer side then shows more. Canvases draw in order of
/// `sortOrder`, then of coming into view, and the higher take touches first. A canvas inside another draws in its
/// tree's order, and switching it off hides what it holds.
class Canvas : public Component {
public:
    static constexpr Vec2 kReferenceSize{1920, 1080};

    int sortOrder = 0;

    /// Screen pixels per reference pixel, for a screen of that many pixels.
    static float ScaleFor(Vec2 screenPixels);
    /// Of the current screen.
    static float Scale();
    /// The canvas in its own units: the screen divided by the scale.
    static Vec2 Size();

    bool IsRoot() const;

    void OnActivated() override;
    void OnDeactivated() override;

    /// When it came into view, to order canvases of equal sort order.
    uint64_t Arrival() const { return arrival_; }

private:
    uint64_t arrival_ = 0;
};
