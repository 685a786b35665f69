#include "engine/camera/CameraBlend.h"

#include "engine/math/Math.h"

float CameraBlend::Weight(float elapsed) const {
    if (IsCut()) return 1;
    const float t = Clamp01(elapsed / seconds);
    // Smoothstep: the view leaves and arrives at rest, so neither end of the blend jolts.
    return style == BlendStyle::EaseInOut ? t * t * (3 - 2 * t) : t;
}
