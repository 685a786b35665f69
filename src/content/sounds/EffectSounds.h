#pragma once

#include "engine/audio/AudioClip.h"

/// The screens' and the world's effects of the sound table.
namespace EffectSounds {

/// A light pop, for every button.
AudioClipPtr Button();
/// A rising bloop: a choice made, a bubble settling.
AudioClipPtr Select();
/// Feet meeting the ground after a jump.
AudioClipPtr TouchGround();
/// A splash and its bubbles.
AudioClipPtr Water();
/// A boing and a bump: a baby is caught.
AudioClipPtr CatchBaby();
/// A puff and a rising shimmer: a disguise.
AudioClipPtr Transform();
/// A bright jingle over a chord.
AudioClipPtr Win();
/// Two bells up: a pick-up taken.
AudioClipPtr CollectiblePickedUp();
/// A swish and a plop: a toy handed in.
AudioClipPtr CollectibleThrow();
/// A ratchet that slows over the wheel's 3 s turn.
AudioClipPtr SpinWheel();
/// A creak and a latch.
AudioClipPtr OpenDoor();
/// Tick and tock, once a second of the break countdown.
AudioClipPtr Tiktok();
/// A little alarm bell.
AudioClipPtr Reng();

}  // namespace EffectSounds
