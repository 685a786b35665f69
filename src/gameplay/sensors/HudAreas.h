#pragma once

#include "engine/base/Ref.h"
#include "engine/math/Math.h"

class Camera;
class RectTransform;

/// The parts of the HUD that the marks over the figures, their names, their emotes and the drift of sleep over a
/// baby laid down, give way to while a part is shown, rather than stand among its icons.
namespace HudAreas {

/// Pixels of clear space a mark keeps between itself and a part of the HUD.
inline constexpr float kGap = 2;

/// A part to give way to; one gone drops out as the list is next read.
void GiveWayTo(const Ref<RectTransform>& area);
/// Whether a shown part stands across the box from `min` to `max` on screen, in pixels, or nearer to it than `gap`.
/// A part switched off, or scaled down to nothing, is not shown.
bool StandAcross(Vec2 min, Vec2 max, float gap);
/// The same for the picture through `view` of what is drawn within `drawn` in the world; a box reaching behind the
/// camera is beside it, not on the screen's top rows.
bool StandAcross(const Camera& view, const Bounds& drawn, float gap);
/// Whether the level is decided: from the moment it is, through the seconds before its result screen comes up and
/// while that is up, the names over the figures and the thieves' health plates give way to the end view whole, while
/// the emotes and drifts that tell how the level ended stay. A revive plays the level on, undecided again.
bool LevelEnded();
/// A mark's opacity one frame on from `opacity` toward `target`: a tenth of the way closed each tenth of a second,
/// and there once nearer than a hundredth.
float FadeStep(float opacity, float target);

}  // namespace HudAreas
