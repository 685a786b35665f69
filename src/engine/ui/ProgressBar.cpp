#include "engine/ui/ProgressBar.h"

#include "engine/ui/RectTransform.h"

void ProgressBar::SetValue(float value) {
    value_ = Clamp01(value);
    if (!fill) return;
    fill->anchorMin = Vec2(0);
    fill->anchorMax = Vec2(value_, 1);
    fill->anchoredPosition = Vec2(0);
    fill->sizeDelta = Vec2(0);
    // Below its own height the round ends would squash; it fades in instead.
    fill->Object().SetActive(value_ > 0);
}
