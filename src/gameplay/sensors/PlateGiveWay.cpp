/*
 * Fades a plate and its bar by scaling the alphas remembered on the first late frame, so that an
 * already faded value isn't scaled again.
 */
#include "gameplay/sensors/PlateGiveWay.h"

#include "engine/render/SpriteRenderer.h"
#include "gameplay/sensors/HudAreas.h"

void PlateGiveWay::OnLateFrame() {
    if (!colorsKnown_) {
        if (plate) plateColor_ = plate->color;
        if (bar) barColor_ = bar->color;
        colorsKnown_ = true;
    }
    const float target = HudAreas::LevelEnded() ? 0.0f : 1.0f;
    const float opacity = HudAreas::FadeStep(opacity_, target);
    // Colours are written only while a fade runs.
    if (opacity == opacity_) return;
    opacity_ = opacity;
    if (plate) plate->color = plateColor_.WithAlpha(plateColor_.a * opacity);
    if (bar) bar->color = barColor_.WithAlpha(barColor_.a * opacity);
}
