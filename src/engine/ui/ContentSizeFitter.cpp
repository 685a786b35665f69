/*
 * Turns the wanted size into a `sizeDelta`, which is what the rectangle adds to the span between
 * its anchors: 300 wanted over a span of 200 stores 100.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/LayoutSizes.h"
#include "engine/ui/RectTransform.h"

void ContentSizeFitter::FitIn(RectTransform& self, Vec2 parentSize) const {
    const Vec2 span = parentSize * (self.anchorMax - self.anchorMin);
    const auto wanted = [&](Fit fit, float width) {
        return fit == Fit::MinSize ? LayoutSizes::Minimum(self) : LayoutSizes::Preferred(self, width);
    };
    // The width comes first: wrapped text needs it to know its height.
    if (horizontalFit != Fit::Unconstrained) self.sizeDelta.x = wanted(horizontalFit, kInfinity).x - span.x;
    // The span plus `sizeDelta.x` is the final width, whether fitted above or set by hand.
    if (verticalFit != Fit::Unconstrained) {
        self.sizeDelta.y = wanted(verticalFit, span.x + self.sizeDelta.x).y - span.y;
    }
}
