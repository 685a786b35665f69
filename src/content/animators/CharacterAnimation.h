#pragma once

#include <string_view>

#include "engine/math/Curve.h"

/// The names that the game's characters and their animation controllers agree on: parameters, states, tags and the
/// events that clips send. Game code hashes them once with `AnimatorHash`.
namespace CharacterAnimation {

// Locomotion.
/// Bool: moving. Off whenever the character cannot move.
inline constexpr std::string_view kRun = "Run";
/// Int: the run style. 0 and 1 are a hider's two runs and a seeker's walk and chase run; 2 is the armed baby's run
/// and an injured thief's limp.
inline constexpr std::string_view kRunValue = "RunValue";
/// Float: how fast the run plays, the character's speed over the speed its clips were made for.
inline constexpr std::string_view kSpeed = "Speed";
/// Float: where the user's baby's runs blend by the way it goes as it faces: 0 ahead, 90 the side shuffle toward +x,
/// -90 toward -x, +-180 the run backward. The others run ahead.
inline constexpr std::string_view kHeading = "Heading";
/// Float: the user's baby's speed over the ground, in units a second, by which its fast run takes over.
inline constexpr std::string_view kGroundSpeed = "GroundSpeed";
/// Trigger: a jump begins. Also the tag of every state a jump or a fall plays in.
inline constexpr std::string_view kJump = "Jump";
/// Bool: off the ground. Clearing it lands.
inline constexpr std::string_view kIsJumping = "IsJumping";
/// Trigger: walked off a ledge.
inline constexpr std::string_view kFall = "Fall";

// Catching, carrying and sleeping.
/// Trigger: a seeker starts a catch.
inline constexpr std::string_view kAttack = "Attack";
/// Float: how fast a seeker's catch plays.
inline constexpr std::string_view kCatchSpeed = "CatchSpeed";
/// Bool: a seeker holds what it caught. Only then does the catch go on to the carry.
inline constexpr std::string_view kIsCaught = "IsCaught";
/// Bool, the animator's own: a seeker's catch is in its lunge, before the grab. Set by the catch state, never by game
/// code.
inline constexpr std::string_view kLunging = "Lunging";
/// Floats that nothing sets; declared so that their hashes find a parameter.
inline constexpr std::string_view kHoldSpeed = "HoldSpeed";
inline constexpr std::string_view kPutDownSpeed = "PutDownSpeed";

// Actions, named as the character's actions are.
inline constexpr std::string_view kVictory = "Victory";
inline constexpr std::string_view kIdle = "Idle";
inline constexpr std::string_view kTremble = "Tremble";
inline constexpr std::string_view kAction = "Action";
/// Ints that choose a pose among several: a cheer, or a sulk.
inline constexpr std::string_view kVictoryValue = "VictoryValue";
inline constexpr std::string_view kLoseValue = "LoseValue";

// Rides.
/// Trigger: the rider has landed, on a seat or off a ride.
inline constexpr std::string_view kForceSit = "ForceSit";
/// Trigger: a rider hops onto a seat, and takes it as it goes.
inline constexpr std::string_view kBoard = "Board";
inline constexpr std::string_view kTrain = "Train";
inline constexpr std::string_view kSlide = "Slide";
inline constexpr std::string_view kForceJump = "ForceJump";

// The armed layer.
inline constexpr std::string_view kIsShoot = "IsShoot";
inline constexpr std::string_view kIsRoll = "IsRoll";
inline constexpr std::string_view kIsRiffle = "IsRiffle";
inline constexpr std::string_view kIsGatling = "IsGatling";
inline constexpr std::string_view kIsSniper = "IsSniper";
inline constexpr std::string_view kHit = "Hit";
inline constexpr std::string_view kIsInjured = "IsInjured";
inline constexpr std::string_view kIsSlip = "IsSlip";
/// Trigger: the gun in hand was filled. The baby shows it on a layer of its own, over the arms' aim and kicks.
inline constexpr std::string_view kReload = "Reload";

// States that game code plays or cross-fades to by name.
inline constexpr std::string_view kIdleState = "Idle";
inline constexpr std::string_view kArrestState = "Arrest";
inline constexpr std::string_view kSleepInArmState = "SleepInArm";
inline constexpr std::string_view kSleepState = "Sleep";
inline constexpr std::string_view kTrembleState = "Tremble";
inline constexpr std::string_view kSlipState = "Slip";
inline constexpr std::string_view kDeadState = "Dead";
/// The baby's reload, on its layer of that name.
inline constexpr std::string_view kReloadState = "Reload";
/// A thief's stun and slow; nothing plays them yet.
inline constexpr std::string_view kStunState = "Stun";
inline constexpr std::string_view kSlowState = "Slow";
/// A hider crouched in a hide box, and the spin into a disguise; nothing plays them yet.
inline constexpr std::string_view kHideState = "Hide";
inline constexpr std::string_view kDisguiseState = "Disguise";
/// A rider landing from a seat, before it sits or runs.
inline constexpr std::string_view kAlightState = "Alight";
/// The seeker's three steps of a catch. The hold state starts the carry when it is entered.
inline constexpr std::string_view kCatchState = "Catch";
inline constexpr std::string_view kHoldState = "Hold";
inline constexpr std::string_view kPutDownState = "PutDown";

// Events that clips send to the listeners on the animated object.
/// The hands close on the hider; its int parameter is the index of the hand effect to restart.
inline constexpr std::string_view kOnAttackFrame = "OnAttackFrame";
/// The carry begins; sent when the hold state is entered, never from a clip.
inline constexpr std::string_view kOnCatchExit = "OnCatchExit";
/// The sleeper is laid down.
inline constexpr std::string_view kOnHoldExit = "OnHoldExit";
/// The hands closed on nothing.
inline constexpr std::string_view kOnCatchMiss = "OnCatchMiss";
/// A slipping thief hits the ground.
inline constexpr std::string_view kOnFallGround = "OnFallGround";
/// Restarts the effect at its int parameter.
inline constexpr std::string_view kSetActive = "SetActive";

/// Where in a seeker's catch clip, as a share of it, the hands close and send `kOnAttackFrame`.
inline constexpr float kGrabTime = 0.5f;

/// Seconds of the clips whose length game code divides by a wanted duration.
inline constexpr float kSlipSeconds = 5.747f;

/// The ease of the sleep squash, from 0 to 1 over its tween: a slow sag, then a sinking that settles. It passes 0.8
/// well before its end, which the end of a lost level waits for.
Curve SleepCurve();

}  // namespace CharacterAnimation
