#pragma once

#include "content/clips/Stride.h"
#include "engine/animation/Clip.h"

/// The baby's clips, keyed on the bones of `Baby::BuildRig`. Loops close; clips played once end on a pose to hold.
namespace BabyClips {

/// The speed the runs are made for at playback speed 1, in units a second.
inline constexpr float kRunSpeed = 10;
inline constexpr int kRunStyles = 3;
/// The speed the fast runs are made for, the speed run's: a longer, bounding stride at a quicker step.
inline constexpr float kFastRunSpeed = 22;
/// The loop of a style's fast run, as a share of its run's.
inline constexpr float kFastRunLoop = 0.72f;
/// Between these speeds over the ground the fast run takes over from the run.
inline constexpr float kFastRunFrom = 18;
inline constexpr float kFastRunTo = 22;
/// Degrees between the ways the runs are made to go, all round.
inline constexpr float kRunWayApart = 45;

/// Breathes, sways its head and flaps its arms a little. 2.4 s.
ClipPtr Idle();
/// The same breath with both hands held together in front, where the gun is held, as in the armed run. 2.4 s.
ClipPtr ArmedIdle();

/// The run of a style: 0 a bouncy scamper with flapping arms, 1 a head-down sprint with pumping fists, 2 the armed
/// run with both hands steady in front. Feet stay planted at `kRunSpeed`.
ClipPtr Run(int style = 1);
/// The run of a style that carries the body `heading` degrees from ahead as it faces, toward +x (the side of the ".R"
/// limbs) positive; fast, the fast run's longer stride, with feet planted at `kFastRunSpeed`. Back, it is the run
/// played backward; to a side, a quick shuffle, the leading leg stepping out and the other pushing off wide. Whichever
/// way it goes, each foot lands at the same moment of the loop and is down as long, so that the runs of a style blend
/// by way and by pace with the feet still.
ClipPtr RunToward(int style, float heading, bool fast = false);
/// The legs of each run style.
Stride RunStride(int style);
/// The legs of each style's fast run.
Stride FastRunStride(int style);

/// A crouch, then a stretch up off the ground (once). Armed, the hands keep the gun ahead, as in the armed run.
ClipPtr Jump(bool armed = false);
/// Arms and legs paddling in the air (loop); armed, only the legs paddle.
ClipPtr InAir(bool armed = false);
/// A squash on touching down, and back up (once); armed, the hands give a little and keep the gun ahead.
ClipPtr Land(bool armed = false);
/// Crouched, hands over the eyes, shaking (loop).
ClipPtr Tremble();
/// Caught: a start of fright, arms flung up, then a limp droop (once).
ClipPtr Arrest();
/// The user's baby as a seeker: a crouch, a pounce with both arms out and the hug (`OnAttackFrame` at 0.5 of the
/// clip), 0.8 s.
ClipPtr Catch();
/// Rocking what it caught in a hug, 1.8 s.
ClipPtr Hold();
/// Setting it down in front, bent over (`OnHoldExit` at 0.45 of the clip), 1 s.
ClipPtr PutDown();
/// Curled up and drowsy in a seeker's arms, breathing slowly (loop).
ClipPtr SleepInArm();
/// Asleep on its back, arms up by its head, a slow deep breath (loop).
ClipPtr Sleep();
/// A cheer of a kind: 0 hops with both arms up, 1 a wiggle dance, 2 fist pumps (loop).
ClipPtr Victory(int kind);
/// A sulk of a kind: 0 stamping, 1 sobbing into the hands, 2 a slumped shrug (loop).
ClipPtr Lose(int kind);
/// Seated with legs out, holding on (loop): the ferris wheel's gondola, and after every ride until it runs off.
ClipPtr Sit();
/// Down the slide, legs out, arms up in glee (loop).
ClipPtr Slide();
/// In the toy train, bouncing and waving (loop).
ClipPtr Train();
/// Crouched small and still in a hide box, peeking (loop).
ClipPtr Hide();
/// A spin on the spot with a hop, the moment it turns into a prop (once).
ClipPtr Disguise();
/// A forward tuck and roll along the ground, back on its feet after a second (once).
ClipPtr Roll();
/// Both arms up in front holding the gun, for the arms' layer (loop).
ClipPtr Aim();
/// The kick of one shot, by gun: 0 rifle, 1 gatling, 2 sniper (once).
ClipPtr Recoil(int gun);
/// Filling the gun, for the reload's layer: the right hand tips it up, the left drops away with the old load and
/// slaps a new one in, the head bowed to watch (once, 0.7 s).
ClipPtr Reload();

}  // namespace BabyClips
