#pragma once

#include "engine/audio/AudioClip.h"

/// Sounds for the toy guns, the thieves, traps, towers and coins. The sound table has no entries for them: the
/// combat templates' effects carry them, and play them on the effects channel as they come on.
namespace CombatSounds {

/// The catalog's firing kinds: Riffle 0, Gatling 1, Sniper 2, Other 3. A cork pop, a quick pew, a big pop with a
/// whistle and a water squirt; any other number gives the pop.
AudioClipPtr Shot(int typeShoot);
/// A splat of jam.
AudioClipPtr Hit();
/// A thief's "ouch!".
AudioClipPtr Ouch();
/// A bump and a slide whistle down: a thief's fall meets the ground.
AudioClipPtr ThiefFall();
AudioClipPtr Coin();
/// Hammer taps and a ding: a trap or a tower built.
AudioClipPtr Build();
/// A rising sparkle.
AudioClipPtr Upgrade();
/// A spring snapping shut.
AudioClipPtr TrapSnap();
/// The gun filled: a click as the old load comes out, a clack as the new one slaps in.
AudioClipPtr Reload();
/// A jingle of coins and a chime.
AudioClipPtr Reward();

}  // namespace CombatSounds
