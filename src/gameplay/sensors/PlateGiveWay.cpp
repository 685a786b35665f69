#include "gameplay/sensors/PlateGiveWay.h"

#include <algorithm>

#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "gameplay/sensors/HudAreas.h"

namespace {

/// Shares of the way to its new opacity closed a second, as a name's.
constexpr float kFadeRate = 10;
/// Nearer than this to where it fades to, it is there.
constexpr float kOpacitySnap = 0.01f;

}  // namespace

void PlateGiveWay::OnLateFrame() {
    if (!colorsKnown_) {
        if (plate) plateColor_ = plate->color;
        if (bar) barColor_ = bar->color;
        colorsKnown_ = true;
    }
    const float target = HudAreas::ResultUp() ? 0.0f : 1.0f;
    const float share = std::clamp(Time::Delta() * kFadeRate, 0.0f, 1.0f);
    float opacity = opacity_ + (target - opacity_) * share;
    if (std::abs(target - opacity) < kOpacitySnap) opacity = target;
    if (opacity == opacity_) return;
    opacity_ = opacity;
    if (plate) plate->color = plateColor_.WithAlpha(plateColor_.a * opacity);
    if (bar) bar->color = barColor_.WithAlpha(barColor_.a * opacity);
}
