#include "gameplay/sensors/DriftGiveWay.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/Time.h"
#include "gameplay/sensors/HudAreas.h"

namespace {

/// Shares of the way to its new opacity closed a second, as a name's.
constexpr float kFadeRate = 10;
/// Pixels of clear space kept between the drift and the HUD.
constexpr float kGap = 2;
/// Nearer than this to where it fades to, it is there.
constexpr float kOpacitySnap = 0.01f;

}  // namespace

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
    const bool among = camera && HudAreas::StandAcross(*camera, drift->Bounds(), kGap);
    const float target = among ? 0.0f : 1.0f;
    const float share = std::clamp(Time::Delta() * kFadeRate, 0.0f, 1.0f);
    float opacity = opacity_ + (target - opacity_) * share;
    if (std::abs(target - opacity) < kOpacitySnap) opacity = target;
    if (opacity == opacity_) return;
    opacity_ = opacity;
    drift->startColor = start_.WithAlpha(start_.a * opacity);
    drift->endColor = end_.WithAlpha(end_.a * opacity);
}
