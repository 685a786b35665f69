#pragma once

#include "engine/audio/AudioClip.h"

/// The game's tunes: in C, F and G major, simple enough to hum, and mixed well under the effects.
namespace Music {

/// A music-box waltz of a tune with a walking bass and brushes, for the lobby. Loops.
AudioClipPtr LobbyLoop();
/// A short rising fanfare and a drum roll that open a level. About 2.4 s: silent before the loop comes in.
AudioClipPtr OpeningSting();
/// Tiptoeing pizzicato over a bouncing bass, with claps: the first in-game loop.
AudioClipPtr TiptoeLoop();
/// A quicker chase on marimba and whistle over a skipping beat: the second in-game loop.
AudioClipPtr ScamperLoop();

}  // namespace Music
