#pragma once

/// How a tween's progress is shaped. "In" starts slowly, "Out" ends slowly, "InOut" does both. Each family comes
/// In, Out, InOut in that order, which the evaluation counts on.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    /// Blinks between start and end, ending at the end. Out fades the blinks away, In lets them grow.
    Flash,
    InFlash,
    OutFlash,
    InOutFlash,
};

/// The shape's settings. `overshoot` is how far Back eases swing past the ends, the amplitude of Elastic ones and
/// the number of blinks of Flash ones; `period` is the length of an Elastic wave, as a share of the tween.
struct EaseShape {
    Ease ease = Ease::OutQuad;
    float overshoot = -1;
    float period = -1;
};

namespace Eases {

inline constexpr float kBackOvershoot = 1.70158f;
inline constexpr float kElasticAmplitude = 1;
inline constexpr float kElasticPeriod = 0.3f;
inline constexpr int kFlashBlinks = 3;

/// 0 at 0 and 1 at 1 for every ease; between them, Back and Elastic leave [0, 1].
float Evaluate(EaseShape shape, float t);
inline float Evaluate(Ease ease, float t) {
    return Evaluate(EaseShape{ease}, t);
}

}  // namespace Eases
