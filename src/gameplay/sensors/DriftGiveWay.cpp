/*
 * Fades a particle system's start and end colours while it stands near a shown HUD part, scaling
 * the alphas remembered on the first late frame so that repeated steps don't compound.
 */
#include "gameplay/sensors/DriftGiveWay.h"

#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "gameplay/sensors/HudAreas.h"

void DriftGiveWay::OnLateFrame() {
    if (!drift) return;
    if (!colorsKnown_) {
        start_ = drift->startColor;
        end_ = drift->endColor;
        colorsKnown_ = true;
    }
    if (!camera) camera = Camera::Main();
    // With nothing drifting it keeps the opacity it had.
    if (drift->ParticleCount() == 0) return;
    const bool among = camera && HudAreas::StandAcross(*camera, drift->Bounds(), HudAreas::kGap);
    const float target = among ? 0.0f : 1.0f;
    const float opacity = HudAreas::FadeStep(opacity_, target);
    // FadeStep snaps onto a near target, so once a fade ends the colours are left alone.
    if (opacity == opacity_) return;
    opacity_ = opacity;
    drift->startColor = start_.WithAlpha(start_.a * opacity);
    drift->endColor = end_.WithAlpha(end_.a * opacity);
}
