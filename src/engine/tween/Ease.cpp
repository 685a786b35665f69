/*
 * Maps progress from 0 to 1 onto eased progress. `Evaluate` clamps it, settles both ends and picks
 * the curve; `In` holds just the In form of each family, from which Out and InOut are made by
 * mirroring. The flash eases go through `Blink` instead. The arithmetic depends on the numbering
 * of `Ease`: families in threes counted from 1, and the flash eases at the end.
 */
#include "engine/tween/Ease.h"

#include <cmath>

#include "engine/math/Math.h"

namespace Eases {
namespace {

// Four parabolas that meet at height 1. Each later piece moves t to its own lowest point, and
// those lie at 0.75, 0.9375 and 0.984375, so every dip is a quarter as deep as the one before.
float OutBounce(float t) {
    constexpr float kSlope = 7.5625f;
    constexpr float kBounce = 2.75f;
    if (t < 1 / kBounce) return kSlope * t * t;
    if (t < 2 / kBounce) {
        t -= 1.5f / kBounce;
        return kSlope * t * t + 0.75f;
    }
    if (t < 2.5f / kBounce) {
        t -= 2.25f / kBounce;
        return kSlope * t * t + 0.9375f;
    }
    t -= 2.625f / kBounce;
    return kSlope * t * t + 0.984375f;
}

float InElastic(float t, float amplitude, float period) {
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    // An amplitude below 1 cannot reach the ends: the wave then starts a quarter period in.
    float shift = period / 4;
    if (amplitude < 1) {
        amplitude = 1;
    } else {
        // Shifts the wave so that it is exactly 1 at t = 1. The arcsine needs an amplitude of at
        // least 1, which the branch above ensures.
        shift = period / (2 * kPi) * std::asin(1 / amplitude);
    }
    t -= 1;
    return -(amplitude * std::pow(2.0f, 10 * t) * std::sin((t - shift) * 2 * kPi / period));
}

/// Half-swings between 0 and 1, an odd number of them so that the last ends at 1. `fade` > 0 lets the swings
/// back shrink toward the end, < 0 lets them grow, 0 keeps them whole.
float Blink(float t, float blinks, float fade) {
    int count = std::max(1, static_cast<int>(std::lround(blinks)));
    // An even number would end on a swing down: 4 becomes 5.
    if (count % 2 == 0) ++count;
    // The height at which an even swing starts. With 5 swings, swings 2 and 4 start at 0.4 and 0.8
    // when `fade` > 0, at 0.6 and 0.2 when it is < 0, and at 0 when it is 0.
    const auto low = [&](int swing) {
        if (swing == 0) return 0.0f;
        const float share = static_cast<float>(swing) / count;
        return 1 - (fade > 0 ? 1 - share : fade < 0 ? share : 1);
    };
    const float step = t * count;
    // At t = 1 the step equals the count; the min keeps it in the last swing, at its end.
    const int swing = std::min(static_cast<int>(step), count - 1);
    const float within = step - swing;
    // Even swings rise from their low to 1; odd ones fall from 1 to the low of the swing after, so
    // the line has no jumps.
    if (swing % 2 == 0) return low(swing) + (1 - low(swing)) * within;
    return 1 - (1 - low(swing + 1)) * within;
}

float In(Ease family, EaseShape shape, float t) {
    switch (family) {
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::InQuad: return t * t;
        case Ease::InCubic: return t * t * t;
        case Ease::InQuart: return t * t * t * t;
        case Ease::InQuint: return t * t * t * t * t;
        case Ease::InExpo: return t <= 0 ? 0 : std::pow(2.0f, 10 * (t - 1));
        // Rounding could take the difference just below 0, where the root is not a number.
        case Ease::InCirc: return 1 - std::sqrt(std::max(0.0f, 1 - t * t));
        case Ease::InElastic:
            // A negative overshoot stands for the default, so 0 is a value of its own; for the
            // period 0 means the default too.
            return InElastic(t, shape.overshoot < 0 ? kElasticAmplitude : shape.overshoot,
                             shape.period <= 0 ? kElasticPeriod : shape.period);
        case Ease::InBack: {
            const float s = shape.overshoot < 0 ? kBackOvershoot : shape.overshoot;
            // Dips below 0 first: with s = 1, t = 0.25 gives -0.03125.
            return t * t * ((s + 1) * t - s);
        }
        case Ease::InBounce: return 1 - OutBounce(1 - t);
        default: return t;
    }
}

}  // namespace

float Evaluate(EaseShape shape, float t) {
    t = Clamp01(t);
    // Both ends are returned exactly, since some curves miss them: InExpo comes close to 0.001
    // near the start.
    if (t <= 0) return 0;
    if (t >= 1) return 1;

    const int ease = static_cast<int>(shape.ease);
    if (shape.ease == Ease::Linear) return t;
    if (shape.ease >= Ease::Flash) {
        // For the flash eases the overshoot is the number of half-swings.
        const float blinks = shape.overshoot < 0 ? kFlashBlinks : shape.overshoot;
        switch (shape.ease) {
            case Ease::InFlash: return Blink(t, blinks, -1);
            case Ease::OutFlash: return Blink(t, blinks, 1);
            case Ease::InOutFlash:
                return t < 0.5f ? Blink(t * 2, blinks, -1) * 0.5f : 0.5f + Blink(t * 2 - 1, blinks, 1) * 0.5f;
            default: return Blink(t, blinks, 0);
        }
    }

    // Each family is In, Out, InOut in that order; Out and InOut are made from In.
    const Ease in = static_cast<Ease>(ease - (ease - 1) % 3);
    // The remainder picks the form: value 5 gives 1, an Out, and its In is value 4.
    switch ((ease - 1) % 3) {
        case 0: return In(in, shape, t);
        case 1: return 1 - In(in, shape, 1 - t);
        // The second half is the first turned round: InOutQuad at 0.75 is 1 - 0.25 / 2 = 0.875.
        default: return t < 0.5f ? In(in, shape, t * 2) / 2 : 1 - In(in, shape, 2 - t * 2) / 2;
    }
}

}  // namespace Eases
