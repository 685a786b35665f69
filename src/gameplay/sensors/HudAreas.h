#pragma once

#include "engine/base/Ref.h"
#include "engine/math/Math.h"

class RectTransform;

/// The parts of the HUD that the marks over the figures, their names and their emotes, give way to while a part is
/// shown, rather than stand among its icons.
namespace HudAreas {

/// A part to give way to; one gone drops out as the list is next read.
void GiveWayTo(const Ref<RectTransform>& area);
/// Whether a shown part stands across the box from `min` to `max` on screen, in pixels, or nearer to it than `gap`.
bool StandAcross(Vec2 min, Vec2 max, float gap);

}  // namespace HudAreas
