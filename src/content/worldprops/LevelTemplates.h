#pragma once

#include <vector>

#include "engine/scene/Template.h"

/// The templates of what a level lays down of itself: the poses left where a character fell, with their jam, and
/// the pick-ups. No flow spawns either; they stand ready for one that does.
namespace LevelTemplates {

/// A baby and a thief, each flat on its back in a pool of jam that spreads and splashes.
std::vector<Template> DeathPoses();
/// A coin that comes back, a key for the user alone and a heap of gold.
std::vector<Template> PickUps();
/// The marker that pops up over a character's head, turned to the camera, for two seconds after each showing.
const Template& OverheadMarker();

}  // namespace LevelTemplates
