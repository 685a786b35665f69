#pragma once

#include "combat/characters/Enemy.h"
#include "combat/characters/Player.h"
#include "combat/tutorial/SeekerTutorial.h"
#include "core/level/CharactersContainer.h"
#include "engine/scene/Template.h"

/// The characters a level spawns: the user's baby, an AI hider baby, the father and the mother who seek on ordinary
/// levels, and the three thieves. Each stands with its feet at the root, facing +Z.
namespace CharacterTemplates {

inline constexpr const char* kBaby = "Baby";
inline constexpr const char* kHiderBaby = "HiderBaby";
inline constexpr const char* kFather = "Father";
inline constexpr const char* kMother = "Mother";
inline constexpr const char* kThief = "Thief";
inline constexpr const char* kSpy = "ThiefSpy";
inline constexpr const char* kBeggar = "ThiefBeggar";
/// The combat lesson's thief, who only walks to its set point.
inline constexpr const char* kTutorialThief = "ThiefTutorial";

/// The name tag and the emotes float this far above the head: the emote bubble, whose tail reaches 0.8 below its
/// point, stays clear of a name standing on its tag.
inline constexpr float kNameAboveHead = 1.2f;
inline constexpr float kEmojiAboveHead = 3.3f;

const TemplateOf<Player>& Baby();
const TemplateOf<Character>& HiderBaby();
const TemplateOf<Enemy>& Father();
const TemplateOf<Enemy>& Mother();
const TemplateOf<Enemy>& Thief();
const TemplateOf<Enemy>& Spy();
const TemplateOf<Enemy>& Beggar();
const TemplateOf<SeekerTutorial>& TutorialThief();

/// Which template plays each combined role a level can draw. The user is the baby whatever its side.
CharactersContainer Container();

void Define();

}  // namespace CharacterTemplates
