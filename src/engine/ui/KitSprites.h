#pragma once

#include "engine/math/Color.h"
#include "engine/render/Texture.h"

/// The screens' shared pictures, drawn in code from signed distances, each made once for the process. Nine-slice
/// borders are set where a sprite stretches.
namespace KitSprites {

/// A big rounded button of that colour, with a darker lip below, a gloss on top and an ink outline.
Sprite Button(Color color);
/// A cream card with a honey edge.
Sprite Panel();
/// A white disk, to tint.
Sprite Disk();
/// A white rounded bar with round ends, to tint: tracks and fills.
Sprite Bar();
Sprite Coin();
Sprite Key();
/// A coral disk with a white cross.
Sprite Close();
/// A stick's ring and its knob.
Sprite StickBase();
Sprite StickKnob();

}  // namespace KitSprites
