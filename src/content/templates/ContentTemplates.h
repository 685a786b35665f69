#pragma once

#include <map>
#include <memory>
#include <string>
#include "combat/channels/CombatChannels.h"
#include "combat/channels/FloatingBubbleData.h"

#include "core/catalogs/ItemCatalogs.h"

class PrefabStorage;

/// The templates that levels spawn: the characters, the guns with their bullets and effects, and what the shared
/// template storage holds. Each is made once a run and registered by name.
namespace ContentTemplates {

/// The channels the armed layer's templates are wired to, one of each for the run: the screens' buttons and the
/// offer bubbles take the same ones.
struct Channels {
    VoidEvent roll;
    VoidEvent reload;
    BubbleCallbackEvent startSpawningBubble;
    VoidEvent endSpawningBubble;
    /// Every gun raises it at each shot; the combat lesson counts them.
    VoidEvent playerShoot;
};
Channels& RunChannels();

/// The game's catalogs where the game manager holds them, else the tables under assets/, read once.
const WeaponDataSO& Weapons();
const EnemyDataSO& Enemies();
/// The characters' tunings by name, each a copy of its own: a level's manager takes them for the scene it is in.
std::map<std::string, std::shared_ptr<CharacterProperty>> CharacterTunings();

/// Registers every template under its name.
void Define();

/// Fills the shared storage: futon, emotes, disguise props and the pick-up puff.
void Fill(PrefabStorage& storage);

}  // namespace ContentTemplates
