#pragma once

#include "content/clips/Stride.h"
#include "engine/animation/Clip.h"

/// The clips of every adult: the father, the mother and the three thieves share `Adult::BuildRig`. Loops close;
/// clips played once end on a pose to hold.
namespace AdultClips {

/// The speed the runs are made for at playback speed 1, in units a second.
inline constexpr float kRunSpeed = 10;
inline constexpr int kRunStyles = 3;

/// Breathes and looks about, shifting from foot to foot. 3 s.
ClipPtr Idle();
/// The run of a style: 0 a prowling jog, 1 the chase, leaning in with arms pumping, 2 an injured hobble clutching
/// the side. Feet stay planted at `kRunSpeed`.
ClipPtr Run(int style = 1);
Stride RunStride(int style);

ClipPtr Jump();
ClipPtr InAir();
ClipPtr Land();

/// Arms flung wide, a lunge with both hands, the grab (`OnAttackFrame` at 0.5 of the clip), and the catch pulled in
/// to the chest; reaching nothing, `OnCatchMiss` follows. 1.2 s.
ClipPtr Catch();
/// Rocking the caught baby in both arms. 3.6 s, once.
ClipPtr Hold();
/// Bending to lay the sleeper down (`OnHoldExit` at 0.45), and up again. 1.6 s.
ClipPtr PutDown();

/// A flinch of the upper body (once).
ClipPtr Hit();
/// Feet out from under, flat on the back (`OnFallGround`), dazed, and up again: `CharacterAnimation::kSlipSeconds`.
ClipPtr Slip();
/// Knees give, a topple backward, out cold (once).
ClipPtr Dead();
/// Dizzy: swaying with the head going round (loop).
ClipPtr Stun();
/// A heavy trudge, as through treacle (loop).
ClipPtr Slow();

/// A cheer of a kind: 0 arms up, 1 a jig, 2 a belly laugh (loop).
ClipPtr Victory(int kind);
/// A sulk of a kind: 0 stamping, 1 head in hands, 2 a shrug (loop).
ClipPtr Lose(int kind);

ClipPtr Sit();
ClipPtr Slide();
ClipPtr Train();

}  // namespace AdultClips
