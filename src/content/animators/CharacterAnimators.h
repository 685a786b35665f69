#pragma once

#include <memory>

#include "engine/animation/AnimatorController.h"

/// The animation controllers of the characters, made once and shared by every animator that plays them. Every one
/// declares all of `CharacterAnimation`'s parameters, so that game code may set any of them on any character.
namespace CharacterAnimators {

/// The baby, the user's and the AI's: locomotion with every run style, jumps and falls, fright, being caught,
/// carried and put to sleep, cheers, rides, the hide box, the disguise spin, the roll, an arms' layer that aims
/// and kicks with each shot, and a reload over it.
std::shared_ptr<const AnimatorController> Baby();

/// Every adult, seekers and thieves: locomotion, jumps and falls, the catch, hold and put-down of a seeker ("Attack"
/// is taken from every state), hits on a layer of their own, slipping, stun, slow, death, cheers and rides.
std::shared_ptr<const AnimatorController> Adult();

/// A model that stands on a screen in a pose: a cheer chosen by "VictoryValue", or with `lose` a sulk chosen by
/// "LoseValue".
std::shared_ptr<const AnimatorController> BabyPose(bool lose);
std::shared_ptr<const AnimatorController> AdultPose(bool lose);

}  // namespace CharacterAnimators
