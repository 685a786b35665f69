#pragma once

#include "content/props/PropKit.h"

/// The pieces that fill a wall's openings. Each is described with the opening's middle at x = 0, the wall's middle
/// plane at z = 0 and the room toward +Z; heights are from the floor.
namespace Openings {

/// A frame round a doorway `width` wide and `height` high, in a wall `thickness` thick.
void DoorFrame(PropKit& kit, float width, float height, float thickness);
/// The wing of a door, hanging from its hinge at the origin and reaching along +x.
void DoorWing(PropKit& kit, float width, float height);
/// A window's frame and panes, the sky behind it, curtains and their rod; the opening itself is solid. One that looks
/// out of doors has a sill and shutters outside too.
void Window(PropKit& kit, float width, float sill, float height, float thickness, bool outdoors = false);

}  // namespace Openings
